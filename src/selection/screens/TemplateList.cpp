/*
 * Supplies a searchable list with the templates in `Protokolle`: their number, the places that
 * match a search, and the two texts of a row. The constructor also writes the tenant's name and
 * address above the list.
 */
#include "selection/screens/TemplateList.h"

#include "core/MainController.h"
#include "selection/search/ProtocolSearch.h"

namespace {

QString tenantText(const SelectionState& selection)
{
    if (selection.LeerMieter)
        return "Leerer Datensatz!";
    const auto field = [&](const QString& name) {
        return selection.columns.field(selection.Mieter, name);
    };
    // All five values go into one `arg` call, so a "%1" inside a name is not taken for a
    // placeholder.
    return QString("%1  %2\n%3\n%4 %5")
        .arg(field("PER_VORNAME"), field("PER_NAME1"), field("PER_STRASSE"), field("PER_PLZORT"),
             field("PER_ORT"));
}

} // namespace

TemplateList::TemplateList(View* parent, MainController& root)
    : ListScreen(parent, root,
                 {.rowName = "ZeileP%1",
                  .rows = 10,
                  .texts = {"P1", "P2"},
                  .repeatInterval = ViewRoot::IntervallReStart / 2,
                  .searchString = &SelectionState::SearchStringP,
                  .searchKey = "SearchStringP",
                  .nothingFound = "Keine Vorlage gefunden."})
{
    MieterDaten->setText(tenantText(root.selection));
    // Called here and not left to the base constructor, from which virtual calls would not reach
    // the overrides below.
    Search();
}

qsizetype TemplateList::entryCount() const
{
    return root().selection.Protokolle.size();
}

std::vector<int> TemplateList::placesOf(const QString& searchText) const
{
    return protocolSearch::templates(root().selection.Protokolle, searchText);
}

QStringList TemplateList::textsOf(int place) const
{
    // `place` counts in the full list, not among the rows found.
    const TemplateRow& row = root().selection.Protokolle.at(place);
    return {row.Titel, "Version " + row.Version};
}
