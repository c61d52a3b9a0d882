/*
 * Joins a viewfinder to the dialog: previews go to the picture, a captured file closes the dialog
 * and becomes its answer, and a failure leaves it open for another try.
 */
#include "ui/photo/CameraScreen.h"

CameraScreen::CameraScreen(DialogLayer* layer, std::unique_ptr<Viewfinder> viewfinder)
    : Dialog(layer, "Kamera", {})
    , m_viewfinder(viewfinder.release())
{
    m_viewfinder->setParent(this);
    connect(m_viewfinder, &Viewfinder::previewed, BildVorschau, &Picture::setImage);
    connect(m_viewfinder, &Viewfinder::captured, this, &CameraScreen::closeAndAnswer);
    connect(m_viewfinder, &Viewfinder::failed, this, [this] {
        // Without this reset, shoot() would ignore further taps after a failure.
        m_shooting = false;
        status->setText("Die Kamera liefert kein Bild. Bitte versuchen Sie es noch einmal.");
    });
    connect(ButFoto, &Button::clicked, this, &CameraScreen::shoot);
    connect(ButAbbruch, &Button::clicked, this, &Dialog::close);
}

void CameraScreen::shoot()
{
    if (std::exchange(m_shooting, true))
        return;
    status->setText("Das Foto wird gespeichert …");
    m_viewfinder->shoot();
}
