/*
 * Binds a button to one file system entry and keeps its preview, name and visibility in step with
 * it.
 */
#pragma once

#include "ui/photo/PhotoPicture.h"
#include "ui/widgets/Button.h"

#include <QFileInfo>

/// One place in the picture chooser: a folder, a picture, or nothing.
class FileTile : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PhotoPicture* BildVorschau MEMBER BildVorschau CONSTANT)
    Q_PROPERTY(QString fileName READ fileName NOTIFY fileChanged)
    Q_PROPERTY(bool folder READ isFolder NOTIFY fileChanged)

public:
    using Button::Button;

    PhotoPicture* const BildVorschau = add<PhotoPicture>("BildVorschau");

    QString path() const { return m_file.absoluteFilePath(); }
    QString fileName() const { return m_file.fileName(); }
    bool isFolder() const { return m_file.isDir(); }

    void setFile(const QFileInfo& file)
    {
        m_file = file;
        // Clearing comes first, since a folder or an empty place loads nothing and would otherwise
        // keep the previous picture.
        BildVorschau->clear();
        if (file.isFile())
            BildVorschau->load(path());
        // A default QFileInfo has an empty name, which hides the tile.
        setVisible(!fileName().isEmpty());
        // Sent last, so listeners read the new entry.
        emit fileChanged();
    }

signals:
    void fileChanged();

private:
    QFileInfo m_file;
};
