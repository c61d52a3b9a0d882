#include "pages/dates/DateValue.h"

#include "core/text/Dates.h"
#include "core/text/Numbers.h"
#include "core/text/Values.h"

#include <cmath>

DateValue::DateValue(View* parent, const Type& type)
    : View(parent)
    , type(type)
{
    for (const DateField::Type& fieldType : type.fields) {
        auto* field = new DateField(this, fieldType, type.suffix);
        m_fields.append(field);
        connect(field->up, &ButStepper::MCLICK, this,
                [this, field] { step(field, &DateField::stepUp); });
        connect(field->down, &ButStepper::MCLICK, this,
                [this, field] { step(field, &DateField::stepDown); });
    }
}

void DateValue::set(const QString& stored, const QString& def)
{
    if (!stored.isEmpty())
        setFields(stored);
    else if (values::StrBool(def))
        setFields(present());
    emit changed();
}

QString DateValue::text() const
{
    QStringList parts;
    for (const DateField* field : m_fields) {
        const int digits = field->part == DateField::Jahr ? 1 : 2;
        parts.append(QString::number(field->value()).rightJustified(digits, '0'));
    }
    if (m_fields.last()->part == DateField::Minute)
        parts.append("00");
    return parts.join(separator());
}

QString DateValue::GetSchaltjahr() const
{
    return std::fmod(numbers::read(m_fields.last()->shown->text()), 4) == 0 ? "1" : "0";
}

QString DateValue::present() const
{
    const QDateTime now = MyRoot().clock().now();
    if (isTime())
        return dates::GetUhrzeit(now);
    return m_fields.first()->isMonth() ? dates::GetDatumKurz(now) : dates::GetDatum(now);
}

void DateValue::setFields(const QString& text)
{
    const QStringList parts = text.split(separator());
    for (qsizetype i = 0; auto* field : m_fields) {
        const QString part = parts.value(i++);
        field->set(part.isEmpty() ? "0" : part);
    }
    m_empty = false;
}

void DateValue::step(DateField* field, void (DateField::*move)())
{
    if (m_empty)
        setFields(present());
    (field->*move)();
    emit changed();
}
