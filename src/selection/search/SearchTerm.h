#pragma once

#include <QString>

#include <string>

/// One term of a list's search. It matches a field that holds its text anywhere, in any case.
/// Its first blank, and only that, stands for any run of characters.
class SearchTerm
{
public:
    /// The form in which fields are searched: case-folded UTF-8.
    static std::string folded(const QString& text) { return text.toCaseFolded().toStdString(); }

    /// The terms of a search text, which is cut at its first dots into at most `most` of them.
    static std::vector<SearchTerm> split(const QString& text, int most);

    explicit SearchTerm(const QString& text);

    bool matches(std::string_view foldedField) const
    {
        const size_t head = foldedField.find(m_head);
        return head != std::string_view::npos
               && foldedField.find(m_tail, head + m_head.size()) != std::string_view::npos;
    }

private:
    std::string m_head;
    std::string m_tail;
};
