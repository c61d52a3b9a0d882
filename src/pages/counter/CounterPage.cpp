#include "pages/counter/CounterPage.h"

std::span<const CounterPage::Type> CounterPage::types()
{
    using enum Label::Format;
    // clang-format off
    static constexpr Type table[] = {
        // typ  rows  description  remark
        {   22,    5, Plain,       true  },
        {   63,    3, Html,        false },
    };
    // clang-format on
    return table;
}

CounterPage::CounterPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , rows(addNumbered<CounterRow>("Z%1", type.rows, type.description, type.remark))
{
}
