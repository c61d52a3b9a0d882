#include "pages/grid/LabelledGridPage.h"

std::span<const LabelledGridPage::Type> LabelledGridPage::types()
{
    using enum ChoiceRow::Widget;
    // clang-format off
    static constexpr Type table[] = {
        // typ  rows  choices  widget
        {   56,    4,       2, RB },
        {   57,    3,       3, RB },
        {   58,    2,       4, RB },
        {   59,    2,       1, CB },
        {   60,    4,       2, CB },
        {   61,    3,       3, CB },
        {   62,    2,       4, CB },
    };
    // clang-format on
    return table;
}

LabelledGridPage::LabelledGridPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , rows(addNumbered<ChoiceGroup>("Z%1", type.rows, type.widget))
{
    // The markup is in the options of a radio row, but in the heading of a check row.
    for (ChoiceGroup* row : rows) {
        if (row->isRadio()) {
            row->addHeading("Desc");
            row->addRowsUpTo(type.choices, ChoiceRow::Text::Html);
            row->RBGroup->choose(1);
        } else {
            row->addHeading("Desc", Label::Format::Html);
            row->addRowsUpTo(type.choices, ChoiceRow::Text::Plain);
        }
    }
}
