#include "pages/dates/DateField.h"

#include "core/text/Dates.h"
#include "core/text/Numbers.h"

#include <limits>

namespace {

struct Range {
    const char* name;
    int first;
    int last;
};

// In the order of DateField::Part. Every month has 31 days.
constexpr Range ranges[] = {
    {"Tag", 1, 31},
    {"Monat", 1, 12},
    {"Jahr", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {"Stunde", 0, 23},
    {"Minute", 0, 59},
    {"Sekunde", 0, 59},
};

} // namespace

DateField::DateField(View* parent, const Type& type, const QString& suffix)
    : View(parent)
    , part(type.part)
    , shown(add<Label>(caption() + "TXT" + suffix))
    , up(add<ButStepper>(QString("ButStepUp%1").arg(type.buttonNumber)))
    , down(add<ButStepper>(QString("ButStepDown%1").arg(type.buttonNumber)))
{
    shown->setText("--");
}

QString DateField::caption() const
{
    return ranges[part].name;
}

void DateField::set(const QString& stored)
{
    m_value = numbers::whole(stored);
    const QString name = isMonth() ? dates::MonatsNamen().value(m_value) : QString();
    shown->setText(name.isEmpty() ? stored : name);
}

void DateField::stepUp()
{
    const Range& range = ranges[part];
    set(QString::number(m_value < range.last ? m_value + 1 : range.first));
}

void DateField::stepDown()
{
    const Range& range = ranges[part];
    set(QString::number(m_value > range.first ? m_value - 1 : range.last));
}
