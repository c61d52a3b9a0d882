/*
 * Sets each label that the page type lists from its key; with hidesEmptyTexts, labels without a
 * text are hidden.
 */
#include "binding/FamilyBindings.h"

#include "pages/info/InfoPage.h"

namespace binding {

void fill(InfoPage& page, const Element& PS)
{
    for (const InfoPage::Text& text : page.type.texts) {
        Label& label = *page.find<Label>(text.member);
        label.setText(PS.text(text.key));
        if (page.type.hidesEmptyTexts)
            showUnlessEmpty(PS, text.key, label);
    }
}

} // namespace binding
