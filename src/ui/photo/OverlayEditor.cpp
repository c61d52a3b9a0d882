/*
 * Connects the buttons of a drawing dialog to the drawing area laid over a picture. The colour
 * buttons and BNew act on SignBG directly, while ButSave and ButDel both end in finish(). That
 * emits the overlay before it closes the dialog, so a receiver has the markings by the time the
 * answer reaches it.
 */
#include "ui/photo/OverlayEditor.h"

OverlayEditor::OverlayEditor(DialogLayer* layer, Variant variant)
    : Dialog(layer, variant == Variant::Photo ? "BildVorschauE" : "BildVorschauRes", {})
    , ButDel(add<Button>("ButDel",
                         variant == Variant::Photo ? "Foto löschen" : "Markierungen löschen",
                         Button::Destructive))
{
    for (int colour = 1; const Button* button : colourButtons) {
        connect(button, &Button::clicked, this, [this, colour] { chooseColour(colour); });
        ++colour;
    }
    // Takes m_colSel from 0 to a real colour, so that drawing area and label agree before the
    // first click.
    chooseColour(1);
    connect(BNew, &Button::clicked, SignBG, &DrawingArea::NewSign);
    listen(ButDel, &Button::clicked, this, [this] { finish({}, "DEL"); });
    listen(ButSave, &Button::clicked, this, [this, variant] {
        const QString overlay = Signature();
        finish(overlay, variant == Variant::Resource && overlay.isEmpty() ? "DEL" : "SAVE");
    });
}

void OverlayEditor::SetBild2(const QString& path, const QString& Ov, const QImage& thumbnail)
{
    SetResBild(thumbnail, Ov);
    BildVorschau->load(path);
}

void OverlayEditor::SetResBild(const QImage& picture, const QString& Ov)
{
    BildVorschau->setImage(picture);
    SignBG->continueSignature(Ov);
}

void OverlayEditor::chooseColour(int colour)
{
    m_colSel = colour;
    SignBG->setColour(colour);
    // Colours count from 1 but the list from 0: colour 2 reads colourButtons[1], "Grün".
    BColSel->setText(colourButtons[colour - 1]->text());
    emit ColSelChanged();
}

void OverlayEditor::finish(const QString& overlay, const QString& answer)
{
    emit GetOverlay(overlay);
    closeAndAnswer(answer);
}
