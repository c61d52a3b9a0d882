#include "selection/screens/InWorkList.h"

#include "core/MainController.h"
#include "core/text/Dates.h"
#include "core/text/Values.h"
#include "platform/files/Files.h"
#include "platform/store/Store.h"
#include "selection/search/ProtocolSearch.h"

namespace {

// A template's commands can rewrite any column of the row, the file id among them. The folder, the
// copy and the log are named after the work file, as the opening names them: another id could
// name the whole folder, another protocol's files, or none at all.
void removeFiles(const InWorkRow& row, const QString& workFolder)
{
    const auto workFile = PlainName::from(row.ProtokollDateiWork);
    if (!workFile)
        return;
    files::remove(workFolder / *workFile);
    const auto fileId = PlainName::from(values::withoutXml(workFile->text()));
    if (!fileId)
        return;
    for (const char* suffix : {"", ".tmp", ".log"})
        files::remove(workFolder / (*fileId + suffix));
}

// Two protocols of one day differ by the time in their file id, which is that of their creation.
QString createdAt(const InWorkRow& row)
{
    const QDateTime time =
        QDateTime::fromString(row.ProtokollFileId.section('_', -1), "HHmmssddMMyyyy");
    if (!time.isValid() || dates::GetDatum(time) != row.Datum)
        return row.Datum;
    return row.Datum + ", " + time.toString("HH:mm") + " Uhr";
}

} // namespace

InWorkList::InWorkList(View* parent, MainController& root)
    : ListScreen(parent, root,
                 {.rowName = "ZeileI%1",
                  .rows = 5,
                  .texts = {"P1", "P2", "P21", "P22", "P23"},
                  .repeatInterval = ViewRoot::IntervallReStart / 2,
                  .searchString = &SelectionState::SearchStringI,
                  .searchKey = "SearchStringI",
                  .nothingFound = "Kein Protokoll passt zur Suche."})
{
    connect(this, &ListScreen::selectedLang, this, &InWorkList::offerDeletion);
    Search();
}

qsizetype InWorkList::entryCount() const
{
    return root().selection.InWork.size();
}

std::vector<int> InWorkList::placesOf(const QString& searchText) const
{
    return protocolSearch::inWork(root().selection.InWork, searchText);
}

QStringList InWorkList::textsOf(int place) const
{
    const InWorkRow& row = root().selection.InWork.at(place);
    const char* separator = row.PER_NAME1.isEmpty() || row.PER_VORNAME.isEmpty() ? "" : ", ";
    return {row.ProtokollName + " (Version " + row.ProtokollVersion + ')', createdAt(row),
            row.PER_NAME1 + separator + row.PER_VORNAME, row.PER_STRASSE, row.PER_ORT};
}

void InWorkList::offerDeletion(int place)
{
    PlainDialog& question = root().AlertSystem->open("InWorkDelete");
    const QString protocol = textsOf(place).first(3).join('\n').trimmed();
    question.body->setText(protocol + "\n\n" + question.body->text());
    question.onAnswer(this, [this, place](const QString& answer) {
        if (answer == "JA")
            deleteProtocol(place);
    });
}

void InWorkList::deleteProtocol(int place)
{
    SelectionState& selection = root().selection;
    try {
        // The work file goes first: without it the protocol is no longer listed. Were the row gone
        // first, an interruption would leave the protocol's files behind, unlisted and for good.
        const InWorkRow row = selection.InWork.takeAt(place);
        removeFiles(row, root().folders().work());
        root().DBConnect.removeInWork(row.Idd);
    } catch (const Failure& failure) {
        trace(failure);
        root().AlertSystem->reportProblem("Das Protokoll konnte nicht vollständig gelöscht werden. "
                                          "Bitte geben Sie Ihrer Verwaltung Bescheid.");
    }
    Search();
    if (selection.InWork.isEmpty()) {
        selection.NeuAlt = false;
        root().LocalMemory().set("NeuAlt", "0");
        root().steps.jumpAndHold("NeuAlt");
    }
}
