#include "binding/FamilyBindings.h"

#include "core/MainController.h"
#include "core/text/Dates.h"
#include "core/text/Values.h"
#include "pages/signature/SignaturePage.h"

namespace binding {

void fill(SignaturePage& page, Element& PS)
{
    // Written at once, so that the day of the first showing stays even if the page is never left.
    const QString today = dates::GetDatum(page.MyRoot().clock().now());
    const QString sub = values::replaceFirst(PS.text("Sub"), "{DatumUpdate}", today);
    PS.set("Sub", sub);

    page.SubText->setText(sub);
    page.RePaint(PS.text("Signature"));
}

void readBack(const SignaturePage& page, Element& PS)
{
    PS.set("Sub", page.SubText->text());
    PS.set("Signature", page.Signature());
}

} // namespace binding
