/*
 * Builds the fields beside each photo box, numbered from 1 in the order of the boxes, and picks
 * the extra fields by kind.
 */
#include "pages/photo/PhotoNote.h"

#include "pages/photo/TypedAmount.h"

ViewList<PhotoNote> PhotoNote::beside(const ViewList<FotoCam>& boxes, View* parent, Kind kind)
{
    ViewList<PhotoNote> notes;
    for (int number = 1; auto* box : boxes)
        notes.append(new PhotoNote(parent, number++, box, kind));
    return notes;
}

// TXT has to be initialised before AUSWAHL, which takes it. Number 2 gives TXT2 and AUSWAHL2, then
// Desc2 or else Desc2TXT and Betrag2TXT.
PhotoNote::PhotoNote(View* parent, int number, FotoCam* box, Kind kind)
    : View(parent)
    , number(number)
    , box(box)
    , TXT(add<TextField>(QString("TXT%1").arg(number)))
    , AUSWAHL(add<FlowBox>(QString("AUSWAHL%1").arg(number), TXT))
{
    if (kind == Kind::Captioned) {
        Desc = add<Label>(QString("Desc%1").arg(number));
    } else {
        DescTXT = add<TextField>(QString("Desc%1TXT").arg(number));
        BetragTXT = add<TypedAmount>(QString("Betrag%1TXT").arg(number));
    }
}
