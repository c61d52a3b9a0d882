/*
 * Carries out the key conventions that the family bindings share, one widget or key at a time.
 */
#include "binding/Conventions.h"

#include "ui/photo/FotoCam.h"
#include "ui/picklist/FlowBox.h"
#include "ui/widgets/Choice.h"

namespace binding {

QString key(const QString& pattern, qsizetype number)
{
    return pattern.arg(number);
}

bool showUnlessEmpty(const Element& PS, const QString& key, View& row)
{
    row.setVisible(!PS.isEmpty(key));
    return row.isVisible();
}

void restoreTick(const Element& PS, const QString& key, Choice& box)
{
    // Nothing is unticked here: for any other text the box stays as it is, so it must be fresh.
    if (PS.text(key) == "true")
        box.ButClicked();
}

void storeTick(Element& PS, const QString& key, const Choice& box)
{
    PS.set(key, box.State() ? "true" : "false");
}

void restorePhoto(const Element& PS, FotoCam& box)
{
    // A box named "Foto2" reads its overlay from "Overlay2".
    box.SetBild(PS.text(box.name()), PS.text(box.name().replace("Foto", "Overlay")));
}

void storePhotos(Element& PS, const QList<FotoCam*>& boxes)
{
    for (const FotoCam* box : boxes)
        PS.set(box->name(), box->FilePicture());
    // A second loop, so that the photos are all written before the overlays: Foto1, Foto2,
    // Overlay1, Overlay2.
    for (const FotoCam* box : boxes)
        PS.set(box->name().replace("Foto", "Overlay"), box->Overlay());
}

void TextFieldAuswahl(const Element& PS, const QString& suffix, FlowBox& button)
{
    button.setAuswahlDaten(PS.text("AUSWAHL" + suffix));
}

void TextFieldBGDYN(const Element& PS, qsizetype number, TextField& field)
{
    // Whole entries are compared: "1~12" locks fields 1 and 12, but not 2.
    if (PS.text("NOEDIT").split('~').contains(QString::number(number)))
        field.setReadOnly(true);
}

} // namespace binding
