/*
 * Shows a picture with markings that an editor can change. SetResBild() takes the picture from the
 * kit; Init() takes it from the copy in the protocol folder or else from the network. Both first
 * go through takeOver(), which sets the files and shows the given overlay. A tap opens the editor,
 * and the overlay it sends back reaches GetOverlay(), which shows and stores it.
 */
#include "pages/pictures/OverlayPage.h"

#include "core/MainController.h"
#include "platform/Background.h"
#include "platform/Platform.h"
#include "platform/net/MyURLLoader.h"
#include "ui/photo/OverlayEditor.h"

namespace {

const QString unsavedPicture =
    "Das Bild konnte nicht gespeichert werden und würde im Protokoll fehlen. Bitte prüfen Sie den "
    "freien Speicher und öffnen Sie diese Seite dann noch einmal.";
const QString unsavedMarkings =
    "Die Markierungen konnten nicht vollständig gespeichert werden. Bitte prüfen Sie den freien "
    "Speicher, tippen Sie dann auf das Bild und speichern Sie noch einmal.";

} // namespace

std::span<const OverlayPage::Type> OverlayPage::types()
{
    static constexpr Type table[] = {{.typ = 72, .fromKit = true}, {.typ = 142, .fromKit = false}};
    return table;
}

OverlayPage::OverlayPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
{
    OverlaySim->setVisible(false);
    connect(ButFoto, &Button::clicked, this, &OverlayPage::BildClicked);
    // isEditable() depends on the image for one type and on the visibility of ResKitFehler for the
    // other, so both signals announce a change.
    connect(BildVorschau, &Picture::imageChanged, this, &OverlayPage::editableChanged);
    connect(BildVorschau->ResKitFehler, &View::visibleChanged, this, &OverlayPage::editableChanged);
}

void OverlayPage::SetResBild(const ResourceKit& kit, const QString& name, const QString& overlay)
{
    takeOver(name, overlay);
    BildVorschau->showStill(kit, name);
}

void OverlayPage::Init(const QString& URL, const QString& overlay)
{
    takeOver(PictureFiles::nameIn(URL), overlay);
    // LadeStatus is null for the kit type, so Init() must be called only on a page that loads from
    // a URL.
    LadeStatus->setText("...wird geladen...");
    if (m_files.hasCopy())
        return load([files = m_files] { return files.loadCopy(PagePicture::frame); });

    auto* loader = new MyURLLoader(MyRoot().platform.network, this);
    connect(loader, &MyURLLoader::failed, this, &OverlayPage::LadeFehler);
    connect(loader, &MyURLLoader::completed, this, [this](const QByteArray& bytes) {
        // The work gets its own copies of m_files and the bytes, so it does not reach into the
        // page.
        load([files = m_files, bytes] { return files.keepCopy(bytes, PagePicture::frame); });
    });
    loader->setSilenceLimit(MyURLLoader::usualSilenceLimit);
    loader->get(URL);
}

bool OverlayPage::isEditable() const
{
    // A picture of the kit is only a moment away, and the editor gets it when it comes.
    return type.fromKit ? !BildVorschau->ResKitFehler->isVisible() : !BildVorschau->isEmpty();
}

void OverlayPage::takeOver(const QString& name, const QString& overlay)
{
    m_files = {protocolFolder(), name};
    showOverlay(overlay);
}

void OverlayPage::showOverlay(const QString& overlay)
{
    m_markings->setSignature(overlay);
    OverlaySim->setVisible(!overlay.isEmpty());
    emit OverlayChanged();
}

void OverlayPage::load(const std::function<PictureFiles::Loaded()>& picture)
{
    const auto LadenFertig = [this](const PictureFiles::Loaded& loaded) {
        BildVorschau->show(loaded.image);
        LadeStatus->setText({});
        // By now the picture is on the page, even if its copy could not be kept.
        if (loaded.unsaved)
            MyRoot().AlertSystem->reportProblem(unsavedPicture);
    };
    // A Failure while loading ends in the same message as a failed download.
    background::compute(this, picture, LadenFertig, [this](const Failure&) { LadeFehler(); });
}

void OverlayPage::LadeFehler()
{
    LadeStatus->setText("Fehler beim Laden. Datei nicht gefunden.");
}

void OverlayPage::BildClicked()
{
    if (!isEditable())
        return;
    auto& editor = MyRoot().AlertSystem->open<OverlayEditor>(OverlayEditor::Variant::Resource);
    listen(&editor, &OverlayEditor::GetOverlay, this,
           [this](const QString& overlay) { GetOverlay(overlay); });
    // A picture of the kit may arrive after the editor has opened. With the editor as the context
    // object, the connection ends when the editor is destroyed.
    connect(BildVorschau, &Picture::imageChanged, &editor,
            [this, &editor] { editor.BildVorschau->setImage(BildVorschau->image()); });
    editor.SetResBild(BildVorschau->image(), Overlay());
}

void OverlayPage::GetOverlay(const QString& overlay)
{
    // Shown before it is stored: if storing fails, the new markings are still on the page, and the
    // next tap hands them to the editor to be saved again.
    showOverlay(overlay);
    try {
        m_files.storeOverlay(overlay);
    } catch (const Failure& failure) {
        trace(failure);
        MyRoot().AlertSystem->reportProblem(unsavedMarkings);
    }
}
