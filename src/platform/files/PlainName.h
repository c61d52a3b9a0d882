#pragma once

#include <QString>

#include <optional>

/// The name of one entry of a folder, checked: joined to a folder it cannot lead anywhere else.
/// Every name from a server, a document or a database row becomes one before it reaches a path.
class PlainName
{
public:
    /// Nothing for an empty name, "." and "..", or one with a separator or a control character.
    static std::optional<PlainName> from(const QString& text);

    /// Throws a Failure where from() gives nothing.
    explicit PlainName(const QString& text);

    const QString& text() const { return m_text; }
    PlainName operator+(const QString& suffix) const { return PlainName(m_text + suffix); }
    bool operator==(const PlainName&) const = default;

private:
    QString m_text;
};

/// The path of `name` in `folder`.
QString operator/(const QString& folder, const PlainName& name);
