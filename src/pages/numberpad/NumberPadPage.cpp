#include "pages/numberpad/NumberPadPage.h"

#include "core/MainController.h"

namespace {

// What TXT2 to TXT5 take: the meter's number, its reading, a year and a second reading.
constexpr const char* Restrict[] = {"1234567890.-/", "1234567890.", "1234567890", "1234567890."};

} // namespace

std::span<const NumberPadPage::Type> NumberPadPage::types()
{
    // clang-format off
    static constexpr Type table[] = {
        // typ  numberFields  options
        {    6,            2, false },
        {   37,            3, false },
        {  104,            4, false },
        {   67,            2, true  },
        {   68,            3, true  },
        {  105,            4, true  },
    };
    // clang-format on
    return table;
}

NumberPadPage::NumberPadPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , m_pad(setup.root.NumericKey)
{
    for (int i = 0; i < type.numberFields; ++i) {
        numberFields.append(
            add<NumberField>(QString("TXT%1").arg(i + 2), m_pad, Restrict[i], &Button::pressed));
    }
    m_pad->endEditingOnTapIn(Foto);
    if (!type.options)
        return;
    RB = add<RadioRow>("RB", 5);
    AUSWAHL = add<FlowBox>("AUSWAHL", TXT1);
    m_pad->endEditingOnTapIn(RB);
    m_pad->endEditingOnTapIn(AUSWAHL);
}
