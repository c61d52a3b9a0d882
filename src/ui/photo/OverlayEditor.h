#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/ink/DrawingArea.h"
#include "ui/photo/PhotoPicture.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

/// The dialogs "BildVorschauE" and "BildVorschauRes", in which markings are drawn on a picture.
/// Both hand the overlay back through GetOverlay() and then answer "SAVE" or "DEL".
class OverlayEditor : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PhotoPicture* BildVorschau MEMBER BildVorschau CONSTANT)
    Q_PROPERTY(DrawingArea* SignBG MEMBER SignBG CONSTANT)
    Q_PROPERTY(QVariantList colourButtons MEMBER colourButtons CONSTANT)
    Q_PROPERTY(Label* BColSel MEMBER BColSel CONSTANT)
    Q_PROPERTY(Button* BNew MEMBER BNew CONSTANT)
    Q_PROPERTY(Button* ButSave MEMBER ButSave CONSTANT)
    Q_PROPERTY(Button* ButDel MEMBER ButDel CONSTANT)
    Q_PROPERTY(int ColSel MEMBER m_colSel NOTIFY ColSelChanged)
    Q_PROPERTY(QString Signature READ Signature)

public:
    /// "DEL" drops a photo. A resource picture stays, and saving it without markings is "DEL" too.
    enum class Variant { Photo, Resource };

    OverlayEditor(DialogLayer* layer, Variant variant);

    PhotoPicture* const BildVorschau = add<PhotoPicture>("BildVorschau");
    DrawingArea* const SignBG = add<DrawingArea>("SignBG");
    const ViewList<Button> colourButtons{add<Button>("BCol1", "Rot"), add<Button>("BCol2", "Grün"),
                                         add<Button>("BCol3", "Magenta")};
    Label* const BColSel = add<Label>("BColSel");
    Button* const BNew = add<Button>("BNew", "Neu zeichnen");
    Button* const ButSave = add<Button>("ButSave", "Speichern", Button::Primary);
    Button* const ButDel;

    /// The overlay as it stands.
    QString Signature() const { return SignBG->Signature(); }
    /// `thumbnail` is shown until the file is decoded.
    void SetBild2(const QString& path, const QString& Ov, const QImage& thumbnail);
    void SetResBild(const QImage& picture, const QString& Ov);

signals:
    void GetOverlay(const QString& overlay);
    void ColSelChanged();

private:
    void chooseColour(int colour);
    void finish(const QString& overlay, const QString& answer);

    int m_colSel = 0;
};
