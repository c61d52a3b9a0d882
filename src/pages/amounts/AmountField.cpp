#include "pages/amounts/AmountField.h"

#include "core/text/Numbers.h"

#include <cmath>

QString AmountField::written(double amount, Form form)
{
    if (!std::isfinite(amount))
        amount = 0;
    if (form == Form::Plain)
        return numbers::shortest(amount);
    const QString text = QString::number(amount, 'f', 2);
    return text == "-0.00" ? "0.00" : text;
}

AmountField::AmountField(View* parent, const QString& name, TastaturNumbers* pad, Form form)
    : NumberField(parent, name, pad, "1234567890.", &Button::clicked)
    , m_form(form)
{
    connect(this, &TextField::focusedChanged, this,
            [this] { isFocused() ? GotFocus() : LostFocus(); });
    connect(FormatTimer, &Timer::timeout, this, [this] { setRightAligned(true); });
}

double AmountField::amount() const
{
    const double amount = numbers::read(text().replace(',', '.'));
    return std::isfinite(amount) ? amount : 0;
}

bool AmountField::accepts(const QString& character) const
{
    if (character == "." && (text().contains('.') || text().contains(',')))
        return false;
    return NumberField::accepts(character);
}

void AmountField::GotFocus()
{
    if (text() == written(0, m_form))
        setText({});
    FormatTimer->stop();
    setRightAligned(false);
}

void AmountField::LostFocus()
{
    setText(tidyText());
    FormatTimer->startOnce(250ms);
}

void AmountField::setRightAligned(bool right)
{
    if (std::exchange(m_rightAligned, right) != right)
        emit rightAlignedChanged();
}
