/*
 * Lets the user browse folders and pick a picture, with a fixed set of tiles that is refilled page
 * by page. enter() lists a folder into m_entries, subfolders before pictures, and turnTo() shows a
 * part of that list. A clicked tile either enters its folder or closes the dialog with its path.
 * The folder entered last is kept in the camera object, where the next chooser starts.
 */
#include "ui/photo/PictureChooser.h"

#include "platform/device/Camera.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString firstFolder(const QString& lastUsed)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    for (const QString& folder : {lastUsed, pictures}) {
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

} // namespace

PictureChooser::PictureChooser(DialogLayer* layer)
    : Dialog(layer, "BildAuswahl", {})
{
    for (const FileTile* tile : tiles) {
        connect(tile, &Button::clicked, this, [this, tile] {
            tile->isFolder() ? enter(tile->path()) : closeAndAnswer(tile->path());
        });
    }
    connect(ButOrdner, &Button::clicked, this, [this] { enter(QFileInfo(Ordner->text()).path()); });
    connect(ButZurueck, &Button::clicked, this, [this] { turnTo(m_page - 1); });
    connect(ButWeiter, &Button::clicked, this, [this] { turnTo(m_page + 1); });
    connect(ButAbbruch, &Button::clicked, this, &Dialog::close);
    enter(firstFolder(MyRoot().camera().chooserFolder));
}

void PictureChooser::enter(const QString& folder)
{
    const QDir dir(folder);
    m_entries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // The newest first: the wanted photo has usually just been taken.
    m_entries += dir.entryInfoList({"*.jpg", "*.jpeg", "*.png", "*.webp"}, QDir::Files, QDir::Time);
    MyRoot().camera().chooserFolder = folder;
    Ordner->setText(folder);
    ButOrdner->setVisible(!dir.isRoot());
    turnTo(0);
}

void PictureChooser::turnTo(qsizetype page)
{
    m_page = page;
    // Page 1 of 12 tiles starts at entry 12. Past the end of the list value() gives an empty
    // QFileInfo, which resets the tiles left over on the last page.
    for (qsizetype index = page * tiles.size(); auto* tile : tiles)
        tile->setFile(m_entries.value(index++));
    // Rounds up: 25 entries give (25 + 11) / 12 = 3 pages, 12 give one and an empty folder none.
    const qsizetype pages = (m_entries.size() + tiles.size() - 1) / tiles.size();
    // The page is not checked here; hiding the buttons at both ends is what keeps it in range.
    ButZurueck->setVisible(page > 0);
    ButWeiter->setVisible(page + 1 < pages);
    status->setText(pages > 0 ? QString("Seite %1 von %2").arg(page + 1).arg(pages)
                              : "In diesem Ordner liegen keine Bilder.");
}
