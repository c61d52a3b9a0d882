#pragma once

#include "platform/time/Timer.h"
#include "ui/numbers/NumberField.h"

/// A number that is tidied when it is left, and then moves to the right to line up with the others.
class AmountField : public NumberField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool rightAligned MEMBER m_rightAligned NOTIFY rightAlignedChanged)

public:
    enum class Form { Money, Plain };

    /// "12.50" or "12.5". What is not finite is written as zero.
    static QString written(double amount, Form form);

    AmountField(View* parent, const QString& name, TastaturNumbers* pad, Form form);

    /// A decimal comma is understood; what is no number counts as 0.
    double amount() const;
    QString tidyText() const { return written(amount(), m_form); }

signals:
    void rightAlignedChanged();

private:
    bool accepts(const QString& character) const override;
    void GotFocus();
    void LostFocus();
    void setRightAligned(bool right);

    const Form m_form;
    Timer* const FormatTimer = new Timer(MyRoot().clock(), this);
    bool m_rightAligned = true;
};
