/*
 * Cuts a search text into terms at its dots, and each term into head and tail at its first blank.
 */
#include "selection/search/SearchTerm.h"

std::vector<SearchTerm> SearchTerm::split(const QString& text, int most)
{
    // "a.b.c" with `most` 2 gives "a" and "b.c".
    const int last = std::min(int(text.count('.')), most - 1);
    std::vector<SearchTerm> terms;
    for (int part = 0; part <= last; ++part)
        terms.emplace_back(text.section('.', part, part == last ? -1 : part));
    return terms;
}

SearchTerm::SearchTerm(const QString& text)
    : m_head(folded(text.trimmed().section(' ', 0, 0)))
    , m_tail(folded(text.trimmed().section(' ', 1)))
{
}
