/*
 * Hands out the bytes of a message from front to back and keeps the totals that bound decoding.
 * referable() measures a value while it is read and stores the result with its cost; reference()
 * charges that cost again for each reuse.
 */
#include "platform/amf/AmfInput.h"

#include "platform/Failure.h"

#include <QDateTime>

#include <cmath>

namespace amf {

namespace {

constexpr int maximumDepth = 64;
constexpr qsizetype maximumValues = 1'000'000;
constexpr double lastMillisecond = 8.64e15;

} // namespace

QByteArrayView Input::take(qsizetype count)
{
    if (count < 0 || count > m_rest.size())
        throw Failure("AMF data ends too early");
    const QByteArrayView taken = m_rest.first(count);
    m_rest = m_rest.sliced(count);
    return taken;
}

QVariant Input::date()
{
    const auto milliseconds = number<double>();
    // NaN fails this comparison as well, so the cast never meets a number that qint64 cannot hold.
    if (std::abs(milliseconds) <= lastMillisecond)
        return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC);
    return QDateTime();
}

QVariantList Input::list(quint32 count, const Reader& element)
{
    QVariantList elements;
    // Nothing is reserved for `count`: an inflated one fails in take() when the bytes run out.
    while (count-- > 0)
        elements << element();
    return elements;
}

void Input::count(qsizetype values)
{
    m_values += values;
    if (m_values > maximumValues)
        throw Failure("AMF data holds too many values");
}

QVariant Input::referable(ReferenceTable& table, const Reader& read)
{
    // Nested values append to the table and may move it, so the entry is found again by index. It
    // stays empty until the value is complete.
    const auto index = table.size();
    table.emplace_back();
    const qsizetype valuesBefore = m_values;
    // Starting from 0 measures this value alone; the earlier maximum is merged back at the end.
    const int deepestBefore = std::exchange(m_deepest, 0);

    reach(++m_depth);
    const QVariant value = read();
    --m_depth;

    // A list of three integers at the top level stores 3 values and height 1. Referred to from
    // depth 3, it reaches depth 4.
    table[index] = Referable{value, m_values - valuesBefore, m_deepest - m_depth};
    reach(deepestBefore);
    return value;
}

QVariant Input::reference(const ReferenceTable& table, quint32 index)
{
    if (index >= table.size() || !table[index])
        throw Failure("AMF data refers to itself or to nothing");
    count(table[index]->values);
    reach(m_depth + table[index]->height);
    return table[index]->value;
}

void Input::reach(int depth)
{
    if (depth > maximumDepth)
        throw Failure("AMF data is nested too deeply");
    m_deepest = std::max(m_deepest, depth);
}

} // namespace amf
