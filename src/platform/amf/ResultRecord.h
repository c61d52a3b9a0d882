#pragma once

#include <QVariantMap>

/// A server's result, read by key. Servers are loose with types, so each reader takes any value.
class ResultRecord
{
public:
    /// What is not a record counts as one without keys.
    explicit ResultRecord(const QVariant& value = {})
        : m_members(value.toMap())
    {
    }

    qsizetype size() const { return m_members.size(); }

    /// The number 1 reads as "1"; a missing key and null read as the empty text.
    QString text(const QString& key) const;
    /// 0 for what is not a number.
    int integer(const QString& key) const;
    /// False for false, 0, the empty text and a missing key. The text "0" is true.
    bool isTrue(const QString& key) const;
    /// Empty for what is not a byte array.
    QByteArray bytes(const QString& key) const;
    ResultRecord record(const QString& key) const { return ResultRecord(m_members[key]); }

private:
    QVariantMap m_members;
};

namespace amf {

/// A text, number or truth value as text; anything else is the empty text.
QString textOf(const QVariant& value);

} // namespace amf
