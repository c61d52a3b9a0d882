/*
 * Builds a page from one entry of a type table: either numbered rows, or a single large field with
 * its optional members. The page keeps a reference to its entry, not a copy, so the entry must
 * outlive it, as those of the static table do.
 */
#include "pages/text/TextPage.h"

std::span<const TextPage::Type> TextPage::types()
{
    // clang-format off
    static constexpr Type table[] = {
        // typ  rows  textKey       description  secondLine  pickList
        {    4,    0, "TXTValue",   nullptr,     false,      false },
        {   11,    0, "TXTValue",   "TXTDesc",   false,      true  },
        {   12,    0, "TXTValue",   "TXTDesc",   false,      false },
        {   78,    0, "TXT",        "Desc",      false,      true  },
        {    3,    6, "TXT%1Value", "TXTDesc",   false,      true  },
        {   10,   10, "TXT%1",      "Desc",      false,      true  },
        {   13,    5, "TXT%1Value", "Desc",      false,      true  },
        {   90,    6, "TXT%1Value", "TXTDesc",   true,       true  },
        {  137,    8, "TXT%1",      "Desc",      false,      true  },
    };
    // clang-format on
    return table;
}

TextPage::TextPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , rows(addNumbered<TextRow>("Z%1", type.rows, type.description, type.secondLine))
{
    // With rows, the text fields are theirs, and the page's own three members stay null.
    if (type.rows > 0)
        return;
    // Type 4 has none, so its pointer stays null.
    if (type.description)
        description = add<Label>(type.description, Label::Format::Html);
    TXT = add<TextField>("TXT");
    if (type.pickList)
        AUSWAHL = add<FlowBox>("AUSWAHL", TXT);
}
