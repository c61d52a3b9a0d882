#pragma once

#include <QByteArray>
#include <QString>

/// One term of a list's search. It matches a field that holds its text anywhere, in any case.
/// Its first blank, and only that, stands for any run of characters.
class SearchTerm
{
public:
    /// The form in which fields are searched: case-folded UTF-8.
    static QByteArray folded(const QString& text);

    explicit SearchTerm(const QString& text);

    bool matches(QByteArrayView foldedField) const;

private:
    QByteArray m_head;
    QByteArray m_tail;
};
