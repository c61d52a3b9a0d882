#include "pages/amounts/AmountPage.h"

#include "core/MainController.h"

std::span<const AmountPage::Type> AmountPage::types()
{
    using enum AmountField::Form;
    // clang-format off
    static constexpr Type table[] = {
        // typ  form   counted
        {   25, Money, false },
        {  106, Money, true  },
        {  125, Plain, false },
    };
    // clang-format on
    return table;
}

AmountPage::AmountPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , rows(addNumbered<AmountRow>("Z%1", 7, setup.root.NumericKey, type.form, type.counted))
    , m_pad(setup.root.NumericKey)
{
    for (const AmountRow* row : rows) {
        connect(row->BetragTXT, &TextField::textChanged, this, &AmountPage::Calc);
        m_pad->endEditingOnTapIn(row->AUSWAHL);
        if (row->quantity) {
            connect(row->quantity, &Stepper::ValChanged, this, &AmountPage::Calc);
            m_pad->endEditingOnTapIn(row->quantity);
        }
    }
    Calc();
}

void AmountPage::Calc()
{
    double total = 0;
    for (const AmountRow* row : rows)
        total += row->share();
    SummeTXT->setText(AmountField::written(total, type.form));
}
