/*
 * Lists the pages that only show texts and makes an HTML label for each text, in table order.
 */
#include "pages/info/InfoPage.h"

std::span<const InfoPage::Type> InfoPage::types()
{
    // clang-format off
    static const Type table[] = {
        // typ  texts                                                                     cover  hides
        {   18, {{"HeadTXT", "HeadTXT"}, {"TitelTXT", "TitelTXT"}, {"SubTXT", "SubTXT"}}, true,  false },
        {   38, {{"TXTDesc1", "Desc1"}, {"TXTDesc2", "Desc2"}},                           false, true  },
        {   64, {{"TXT", "TXTValue"}},                                                    false, false },
    };
    // clang-format on
    return table;
}

InfoPage::InfoPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
{
    for (const Text& text : type.texts)
        paragraphs.append(add<Label>(text.member, Label::Format::Html));
    // The first two labels move out of paragraphs, so of type 18's three only SubTXT stays there.
    // A type with cover set must list at least two texts, as takeFirst() needs a list that is not
    // empty.
    if (type.cover) {
        headLine = paragraphs.takeFirst();
        title = paragraphs.takeFirst();
    }
}
