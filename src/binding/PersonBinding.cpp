/*
 * Binds the personal data form, its optional delivery question and its remark rows. The form
 * fields use their own names as keys, the rows use numbered ones. For types that ask for delivery,
 * readBack() also puts the address and the choice into the shared protocol state.
 */
#include "binding/FamilyBindings.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "pages/person/PersonPage.h"

namespace binding {
namespace {

QString sendToString(const Element& PS)
{
    // One arg() call with all values replaces the markers in a single pass, so a "%2" typed into a
    // name stays as it is.
    return QString("vn=%1&nn=%2&st=%3&pz=%4&wo=%5&em=%6&pc=%7")
        .arg(PS.text("VornameTXT"), PS.text("NachnameTXT"), PS.text("StrasseTXT"),
             PS.text("PLZTXT"), PS.text("WohnortTXT"), PS.text("EmailTXT"), PS.text("RBValue"));
}

} // namespace

void fill(PersonPage& page, const Element& PS)
{
    for (FormField* field : page.fields)
        field->setText(PS.text(field->name()));
    if (page.type.asksForDelivery) {
        page.Desc->setText(PS.text("Desc"));
        page.RBGroup->restore(PS.text("RBValue"));
    }
    for (int n = 1; auto* row : page.rows) {
        if (showUnlessEmpty(PS, key("Desc%1", n), *row)) {
            row->CBDesc->setText(PS.text(key("Desc%1", n)));
            row->TXT->setText(PS.text(key("TXT%1", n)));
            restoreTick(PS, key("CB%1Value", n), *row->CB);
        }
        ++n;
    }
}

void readBack(const PersonPage& page, Element& PS)
{
    for (const FormField* field : page.fields)
        PS.set(field->name(), field->text());
    if (page.type.asksForDelivery) {
        PS.set("RBValue", QString::number(page.RBGroupValue()));
        // Reads from PS and not from the page, so the fields and "RBValue" must have been stored
        // before.
        page.MyRoot().protocol.SendToString = sendToString(PS);
    }
    // Hidden rows are stored too, which keeps the numbers in step with fill().
    for (int n = 1; const RemarkRow* row : page.rows) {
        PS.set(key("TXT%1", n), row->TXT->text());
        storeTick(PS, key("CB%1Value", n++), *row->CB);
    }
}

} // namespace binding
