/*
 * Both searches go through one helper that collects the places of the rows meeting a condition,
 * and both fold the fields anew for every row on each call.
 */
#include "selection/search/ProtocolSearch.h"

#include "selection/search/SearchTerm.h"

namespace protocolSearch {
namespace {

template <class Row, class Condition>
std::vector<int> placesWhere(const QList<Row>& rows, Condition condition)
{
    std::vector<int> places;
    for (int place = 0; place < rows.size(); ++place) {
        if (condition(rows[place]))
            places.push_back(place);
    }
    return places;
}

} // namespace

std::vector<int> templates(const QList<TemplateRow>& rows, const QString& text)
{
    const SearchTerm term(text);
    return placesWhere(
        rows, [&](const TemplateRow& row) { return term.matches(SearchTerm::folded(row.Titel)); });
}

std::vector<int> inWork(const QList<InWorkRow>& rows, const QString& text)
{
    const std::vector<SearchTerm> terms = SearchTerm::split(text, 3);
    return placesWhere(rows, [&](const InWorkRow& row) {
        std::array fields{SearchTerm::folded(row.ProtokollName), SearchTerm::folded(row.PER_NAME1),
                          SearchTerm::folded(row.PER_STRASSE)};
        // `next_permutation` visits all orders only when it starts from the sorted one.
        std::ranges::sort(fields);
        do {
            // Compares as many fields as there are terms; the rest are free. For "haupt.mül" some
            // order puts the street first and the surname second. Three terms at most keep this
            // within the array.
            if (std::equal(terms.begin(), terms.end(), fields.begin(),
                           std::mem_fn(&SearchTerm::matches)))
                return true;
        } while (std::next_permutation(fields.begin(), fields.end()));
        return false;
    });
}

} // namespace protocolSearch
