/*
 * Splits a term at its first blank and looks for both parts in order.
 */
#include "selection/SearchTerm.h"

QByteArray SearchTerm::folded(const QString& text)
{
    return text.toCaseFolded().toUtf8();
}

SearchTerm::SearchTerm(const QString& text)
    : m_head(folded(text.trimmed().section(' ', 0, 0)))
    , m_tail(folded(text.trimmed().section(' ', 1)))
{
}

bool SearchTerm::matches(QByteArrayView foldedField) const
{
    const qsizetype head = foldedField.indexOf(m_head);
    // The first head found leaves the most room for the tail, so later ones need no try.
    return head >= 0 && foldedField.indexOf(m_tail, head + m_head.size()) >= 0;
}
