#pragma once

#include "platform/device/Camera.h"
#include "ui/dialogs/Dialog.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

/// The dialog "Kamera". It answers with the file of the shot, and not at all when it is cancelled.
class CameraScreen : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Picture* BildVorschau MEMBER BildVorschau CONSTANT)
    Q_PROPERTY(Label* status MEMBER status CONSTANT)
    Q_PROPERTY(Button* ButFoto MEMBER ButFoto CONSTANT)
    Q_PROPERTY(Button* ButAbbruch MEMBER ButAbbruch CONSTANT)

public:
    CameraScreen(DialogLayer* layer, std::unique_ptr<Viewfinder> viewfinder);

    Picture* const BildVorschau = add<Picture>("BildVorschau");
    Label* const status = add<Label>("Status");
    Button* const ButFoto = add<Button>("ButFoto", "Auslösen", Button::Primary);
    Button* const ButAbbruch = add<Button>("ButAbbruch", "Abbrechen");

private:
    void shoot();

    /// A child, so that it falls silent when the dialog closes.
    Viewfinder* const m_viewfinder;
    bool m_shooting = false;
};
