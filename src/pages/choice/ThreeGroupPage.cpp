#include "pages/choice/ThreeGroupPage.h"

std::span<const ThreeGroupPage::Type> ThreeGroupPage::types()
{
    using enum ChoiceRow::Text;
    // clang-format off
    static constexpr Type table[] = {
        // typ  group1  group2  checks  text
        {   24,      5,      3,      3, Plain  },
        {   55,      8,      4,      8, Plain  },
        {   69,      5,      3,      3, Typed  },
        {  100,      0,      3,      7, Plain  },
        {  111,      5,      3,      3, Picked },
    };
    // clang-format on
    return table;
}

ThreeGroupPage::ThreeGroupPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , Desc(type.group1 == 0 ? add<Label>("Desc") : nullptr)
    , SubDesc(type.group1 == 0 ? add<Label>("SubDesc") : nullptr)
{
    group1->addHeading("Label1TXT");
    group1->addRowsUpTo(type.group1, type.text, "Z%1");
    group2->addHeading("Label2TXT");
    group2->addRowsUpTo(type.group2, ChoiceRow::Text::Plain, "Z%1S1");
    checks->addHeading("Label3TXT");
    checks->addRowsUpTo(type.checks, type.text, "Z%1S2");
}
