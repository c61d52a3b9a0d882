/*
 * Holds one photo address with its overlay and leads a tap to the camera, the picture chooser or
 * the editor. A new shot is copied into the folder in the background while a future stands for its
 * address; finishing the copy turns that future into a plain address through setPhoto(). Reading
 * the address before then blocks until the copy has ended.
 */
#include "ui/photo/FotoCam.h"

#include "platform/Background.h"
#include "platform/files/PlainName.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/photo/CameraScreen.h"
#include "ui/photo/OverlayEditor.h"
#include "ui/photo/PictureChooser.h"
#include "ui/photo/Shots.h"

namespace {

constexpr auto copyFailed = "Das Foto konnte nicht gespeichert werden. Bitte prüfen Sie den freien "
                            "Speicher und nehmen Sie es noch einmal auf.";

} // namespace

FotoCam::FotoCam(View* parent, const QString& name, const QString& folder)
    : View(parent, name)
    , m_folder(folder)
{
    OverlaySim->setVisible(false);
    listen(ButFoto, &Button::clicked, this, [this] { m_bild ? openEditor() : openCamera(); });
}

QString FotoCam::FilePicture() const
{
    return m_copy.valid() ? m_copy.get() : m_filePicture;
}

void FotoCam::SetBild(const QString& FP, const QString& Ov)
{
    // The photo goes first because GetOverlay() shows the overlay mark only if a photo is set.
    setPhoto(FP);
    GetOverlay(Ov);
}

void FotoCam::GetOverlay(const QString& Ovl)
{
    m_overlay = Ovl;
    OverlaySim->setVisible(m_bild && !Ovl.isEmpty());
    emit changed();
}

void FotoCam::openCamera()
{
    DialogHost& dialogs = MyRoot().dialogs();
    if (std::unique_ptr<Viewfinder> viewfinder = MyRoot().camera().open())
        dialogs.open<CameraScreen>(std::move(viewfinder));
    else
        dialogs.open<PictureChooser>();
    dialogs.dialog()->onAnswer(this, [this](const QString& file) {
        if (!file.isEmpty())
            keepShot(file);
    });
}

void FotoCam::keepShot(const QString& FileSource)
{
    // The promise is shared because it can't be copied itself, while the lambda that holds it can.
    const auto address = std::make_shared<std::promise<QString>>();
    m_copy = address->get_future();
    // Set before the copy ends, so a tap meanwhile leads to the editor and not to a second shot.
    m_bild = true;
    emit changed();

    const auto copy = [address, FileSource, folder = m_folder] {
        try {
            address->set_value("file://" + shots::keep(FileSource, folder));
        } catch (...) {
            // Readers waiting in FilePicture() must be released with an empty address; rethrowing
            // then passes the error on.
            address->set_value({});
            throw;
        }
    };
    // The page may be gone by then, and the user must still hear of a failure.
    ViewRoot& root = MyRoot();
    // Runs after success and failure alike. If SetBild() has replaced the photo meanwhile, the
    // future is gone and FilePicture() returns the newer address, so the late copy doesn't
    // overwrite it.
    const auto finish = [box = QPointer(this), &root, FileSource] {
        if (box)
            box->setPhoto(box->FilePicture());
        root.camera().release(FileSource);
    };
    background::run(&root.dialogs(), copy, finish, [finish, &root](const Failure& failure) {
        trace(failure);
        // By now a question of the page run may be open, which must come back.
        root.dialogs().reportProblem(copyFailed);
        finish();
    });
}

void FotoCam::openEditor()
{
    // This waits for a copy under way; if that failed, the address is empty and no editor opens.
    if (FilePicture().isEmpty())
        return;
    auto& editor = MyRoot().dialogs().open<OverlayEditor>(OverlayEditor::Variant::Photo);
    connect(&editor, &OverlayEditor::GetOverlay, this, &FotoCam::GetOverlay);
    editor.onAnswer(this, [this](const QString& answer) {
        if (answer == "DEL")
            setPhoto({});
    });
    editor.SetBild2(photoPath(), m_overlay, BildVorschau->image());
}

void FotoCam::setPhoto(const QString& address)
{
    // Dropping the future first makes FilePicture(), and so photoPath() below, read the address
    // set here.
    m_copy = {};
    m_filePicture = address;
    m_bild = !address.isEmpty();
    BildVorschau->clear();
    if (m_bild)
        BildVorschau->load(photoPath());
    emit changed();
}

QString FotoCam::photoPath() const
{
    // As in the PDF, only the name counts: a document cannot point outside its own folder.
    const auto name = PlainName::from(FilePicture().section('/', -1));
    return name ? m_folder / *name : QString();
}
