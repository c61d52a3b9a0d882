/*
 * Binds the rows of a slider page, numbered from 1. A row without a description is hidden and its
 * slider not set, but it keeps its number, and readBack() stores its value like the others.
 */
#include "binding/FamilyBindings.h"

#include "core/text/Numbers.h"
#include "pages/slider/SliderPage.h"

namespace binding {

void fill(SliderPage& page, const Element& PS)
{
    for (int n = 1; auto* row : page.rows) {
        if (showUnlessEmpty(PS, key("Desc%1", n), *row)) {
            row->Desc->setText(PS.text(key("Desc%1", n)));
            // These labels bring their full key as their name.
            for (Label* label : row->labels)
                label->setText(PS.text(label->name()));
            row->SetSlider(numbers::whole(PS.text(key("Slider%1Value", n))));
        }
        ++n;
    }
}

void readBack(const SliderPage& page, Element& PS)
{
    for (int n = 1; const SliderRow* row : page.rows)
        PS.set(key("Slider%1Value", n++), QString::number(row->SliderValue()));
}

} // namespace binding
