#include "pages/choice/ChoiceListPage.h"

std::span<const ChoiceListPage::Type> ChoiceListPage::types()
{
    using enum ChoiceRow::Widget;
    using enum ChoiceRow::Text;
    // clang-format off
    static constexpr Type table[] = {
        // typ  rows  widget  text      ownFirstRow  options  question  ownTextFirst
        {    1,    6, RB,     Plain,    false,       0,       false },
        {   50,   14, RB,     Plain,    false,       0,       false },
        {   34,    6, RB,     Plain,    true,        0,       false },
        {   49,   14, RB,     Plain,    true,        0,       false },
        {   94,    6, RB,     TwoLines, false,       0,       false },
        {   39,    3, RB,     Html,     false,       0,       false },
        {   40,    2, RB,     Html,     false,       0,       false },

        {    2,    6, CB,     Plain,    false,       0,       false },
        {   33,    8, CB,     Plain,    false,       0,       false },
        {   52,   14, CB,     Plain,    false,       0,       false },
        {   35,    6, CB,     Plain,    true,        0,       false },
        {   51,   14, CB,     Plain,    true,        0,       false,    true },
        {   95,    6, CB,     TwoLines, false,       0,       false },
        {   15,    3, CB,     Must,     false,       0,       false },
        {   79,    2, CB,     Must,     false,       0,       false },

        {   23,    5, CB,     Plain,    false,       3,       false },
        {   16,    0, CB,     Plain,    false,       2,       true  },
        {   17,    0, CB,     Plain,    false,       3,       true  },
    };
    // clang-format on
    return table;
}

ChoiceListPage::ChoiceListPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , list(add<ChoiceGroup>({}, type.widget))
    , options(add<ChoiceGroup>({}, ChoiceRow::Widget::RB))
{
    if (type.ownFirstRow)
        list->addRowsUpTo(1, ChoiceRow::Text::Picked, "Z%1");
    list->addRowsUpTo(type.rows, type.text, "Z%1");
    options->addRowsUpTo(type.options, ChoiceRow::Text::Plain);
    if (type.question) {
        options->addHeading("RBDesc", Label::Format::Html);
        options->RBGroup->choose(1);
    }
}

RadioGroup* ChoiceListPage::RBGroup() const
{
    if (type.options > 0)
        return options->RBGroup;
    return list->isRadio() ? list->RBGroup : nullptr;
}
