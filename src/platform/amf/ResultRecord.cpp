#include "platform/amf/ResultRecord.h"

#include <QLocale>

#include <cmath>
#include <limits>

QString ResultRecord::text(const QString& key) const
{
    return amf::textOf(m_members[key]);
}

int ResultRecord::integer(const QString& key) const
{
    const double number = text(key).toDouble();
    return std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : 0;
}

bool ResultRecord::isTrue(const QString& key) const
{
    const QVariant value = m_members[key];
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::Double:
        return std::abs(value.toDouble()) > 0;
    case QMetaType::QString:
        return !value.toString().isEmpty();
    default:
        return value.isValid();
    }
}

QByteArray ResultRecord::bytes(const QString& key) const
{
    const QVariant value = m_members[key];
    return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray();
}

QString amf::textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
        // AMF0 sends every number as a double, and an id must not come out as "1e+06".
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::QString:
        return value.toString();
    default:
        return {};
    }
}
