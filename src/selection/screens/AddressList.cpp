/*
 * Shows the addresses that pass the search and the chosen filter, and deletes own ones on request.
 * A change of filter goes through RBGroup1A() to Search(), which gets its places from m_index.
 * That index is built from the root's Adressen, so the two must be kept in step when an address is
 * removed.
 */
#include "selection/screens/AddressList.h"

#include "core/MainController.h"
#include "platform/store/Store.h"

AddressList::AddressList(View* parent, MainController& root)
    : ListScreen(parent, root,
                 {.rowName = "ZeileA%1",
                  .rows = 10,
                  .texts = {"P1", "P2", "P3"},
                  .repeatInterval = ViewRoot::IntervallReStart / 4,
                  .searchString = &SelectionState::SearchStringA,
                  .searchKey = "SearchStringA",
                  .nothingFound = "Keine Adresse gefunden.\nPrüfen Sie die Suche und den Filter.",
                  .nothingThere = "Auf dem Tablet liegen keine Adressen.\nMit „Neue Adresse“ "
                                  "legen Sie eine an."})
    , m_index(root.selection.Adressen, root.selection.columns)
{
    ButLeer->setVisible(root.server.UseLeererMieter);
    connect(this, &ListScreen::selectedLang, this, &AddressList::offerDeletion);
    // Connected before a filter is chosen, so that the choice below also makes the list's first
    // search.
    listen(m_filter, &RadioGroup::valueChanged, this, [this] { RBGroup1A(); });
    m_filter->choose(root.selection.DefaultRBGroup1Value);
    // A group still at 0 has no filter chosen, so the first one is taken.
    if (RBGroup1Value() == 0)
        m_filter->choose(1);
}

qsizetype AddressList::entryCount() const
{
    return root().selection.Adressen.size();
}

std::vector<int> AddressList::placesOf(const QString& searchText) const
{
    // The value of the radio group is used directly as the index's filter, so the numbering of the
    // buttons and of AddressIndex::Filter must agree.
    return m_index.search(searchText, AddressIndex::Filter(RBGroup1Value()));
}

QStringList AddressList::textsOf(int place) const
{
    const AddressRecord record = root().selection.Adressen.record(place);
    const auto field = [&](const QString& name) {
        return root().selection.columns.field(record, name);
    };
    return {field("PER_NAME1") + ", " + field("PER_VORNAME"), field("PER_STRASSE"),
            field("PER_ORT")};
}

void AddressList::RBGroup1A()
{
    Search();
    root().selection.DefaultRBGroup1Value = RBGroup1Value();
    Store& LocalMemory = root().LocalMemory();
    LocalMemory.set("DefaultRBGroup1Value", QString::number(RBGroup1Value()));
    // Written out at once, so the chosen filter does not wait for a later flush.
    LocalMemory.flush();
}

void AddressList::offerDeletion(int place)
{
    // A long press on an address that is not the user's own does nothing.
    if (!root().selection.Adressen.isOwn(place))
        return;
    PlainDialog& question = root().AlertSystem->open("AdresseDelete");
    question.body->setText(textsOf(place).join('\n') + "\n\n" + question.body->text());
    question.onAnswer(this, [this, place](const QString& answer) {
        if (answer == "JA")
            deleteOwn(place);
    });
}

void AddressList::deleteOwn(int place)
{
    SelectionState& selection = root().selection;
    try {
        // The database goes first: if it fails, the list and its index stay as they were. The
        // first field of the record serves as the address's id there.
        root().DBConnect.removeOwnAddress(selection.Adressen.record(place).first().toInt());
    } catch (const Failure& failure) {
        trace(failure);
        root().AlertSystem->reportProblem("Die Adresse konnte nicht gelöscht werden. Bitte "
                                          "versuchen Sie es nach einem Neustart noch einmal.");
        return;
    }
    selection.Adressen.removeOwn(place);
    // Built anew before the search, as the old index would still find the removed address.
    m_index = AddressIndex(selection.Adressen, selection.columns);
    Search();
}
