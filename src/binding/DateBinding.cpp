/*
 * Fills each date from the key its type names, with "Def" passed along, and stores the page's
 * properties under the keys that its type lists.
 */
#include "binding/FamilyBindings.h"

#include "pages/dates/DatePage.h"

namespace binding {

void fill(DatePage& page, const Element& PS)
{
    page.Desc->setText(PS.text("Desc"));
    for (DateValue* value : page.values)
        value->set(PS.text(value->type.key), PS.text("Def"));
}

void readBack(const DatePage& page, Element& PS)
{
    for (const DatePage::Result& result : page.type.results)
        PS.set(result.key, page.property(result.property).toString());
}

} // namespace binding
