/*
 * Runs an open protocol page by page, as steps that name their successor through the root's step
 * runner. PageStart moves the position, PageIndex makes the view, and PageReady shows it and waits
 * for a menu word. Leaving a page goes through Page2XML, and PageReturn decides between the next
 * page, a question and an exit. The handlers pass their decision on in ProtokollProcessing,
 * SaveAndExit and PageDirection, which have to be set before leavePage. Whatever ends the run with
 * the protocol kept has to get through flush first.
 */
#include "engine/run/PageRun.h"

#include "core/MainController.h"
#include "core/text/Dates.h"
#include "engine/commands/PageCommands.h"
#include "engine/run/ChapterMenu.h"
#include "engine/run/Leaving.h"
#include "engine/run/PageDisplay.h"

namespace {

constexpr int lastPageType = 144;

/// What a word of the menu bar that leaves the page sets.
struct MenuWord {
    // Empty for the words that do not move to another page: SAVE, ENDE and BREAK.
    std::optional<Direction> direction;
    Exit exit = Exit::None;
};

const QHash<QString, MenuWord> menuWords{
    {"NEXT", {Direction::Forward}},          {"BACK", {Direction::Backward}},
    {"BACKLAST", {Direction::Backward}},     {"SKIPFOR", {Direction::SkipForward}},
    {"SKIPBACK", {Direction::SkipBackward}}, {"SAVE", {}},
    {"ENDE", {.exit = Exit::EndQuestion}},   {"BREAK", {.exit = Exit::Restart}},
};

const QString unsaved =
    "Das Protokoll lässt sich gerade nicht speichern. Ihre Eingaben sind noch da. Bitte schaffen "
    "Sie freien Speicher auf dem Tablet und versuchen Sie es noch einmal, ohne die App zu beenden.";
const QString withoutPages =
    "Dieses Protokoll hat keine Seite, die angezeigt werden kann. Bitte geben Sie Ihrer Verwaltung "
    "Bescheid.";

} // namespace

PageRun::PageRun(MainController& root, PageDisplay& pages)
    : m_root(root)
    , m_protocol(root.protocol)
    , m_position(root.protocol.position)
    , m_pages(pages)
{
}

void PageRun::PageStart()
{
    m_root.LOG.append(QString("run - %1 / PI: %2 / GT: %3")
                          .arg(navigation::nameOf(m_position.PageDirection))
                          .arg(m_position.PageIndex)
                          .arg(m_position.Goto.GotoTarget));
    follow(navigation::advance(m_position, m_protocol.ProtokollXML));
}

void PageRun::PageIndex()
{
    const ProtocolDocument& document = m_protocol.ProtokollXML;
    m_protocol.PS = document.page(m_position.PageIndex);
    const int type = navigation::typeOf(m_protocol.PS);
    // The page just left keeps its view, unless its commands have given it another type.
    if (m_position.PageIndex == m_position.PageIndexOld && type == m_protocol.PageTyp)
        return m_root.steps.jumpAndHold("PageReady");

    m_protocol.PageTyp = type;
    m_pages.showPage(type);
    m_pages.setTitle(m_protocol.PS.text("Titel"));
    m_root.LOG.append(QString("run - PT: %1").arg(type));
    m_root.Logo->BalkenStep->show(m_position.PageIndex, document.PageCount());
    enterBinding("XMLP");
}

void PageRun::PageReady()
{
    // A page of type 0 has no view and waits for nobody: it is left at once, so only its commands
    // take effect.
    if (m_protocol.PageTyp == 0) {
        m_protocol.ProtokollProcessing = false;
        leavePage();
    } else {
        const Element PS = m_protocol.PS;
        m_pages.setShown(true);
        m_root.MenuBar->SetMenu(PS.text("But1"), PS.text("But2"), PS.text("But3"), PS.text("But4"),
                                PS.text("But2A"), PS.text("But2B"));
        m_root.onMenu([this](const QString& word) { MenuPageMenue(word); });
        // From here on a confirmed close writes the document first.
        closeOnlyWhenSaved();
        m_root.steps.hold();
    }
    ZwischenSpeichern();
    m_root.LOG.append("run - page setup complete");
}

void PageRun::Page2XML()
{
    // PageIndex compares with this: if the run comes back to the same page with the same type, the
    // hidden view is shown again with its entries.
    m_position.PageIndexOld = m_position.PageIndex;
    enterBinding("XML");
}

void PageRun::CMDS()
{
    // Named first: a command that fails ends this action, and the protocol goes on all the same.
    m_root.steps.jumpAndRun("PageReturn");
    const auto updateInWork = [this](const QString& column, const QString& value) {
        m_root.DBConnect.updateInWork(m_protocol.InWorkIdd, column, value);
    };
    commands::runPageCommands({m_protocol.ProtokollXML, m_protocol.PS, m_position, updateInWork});
    m_root.LOG.append("run - page cmds done");
}

void PageRun::PageReturn()
{
    // The exchange resets the wish to leave, so a declined question or a failed save does not
    // trigger the exit again after the next page.
    switch (std::exchange(m_protocol.SaveAndExit, Exit::None)) {
    case Exit::Restart:
        if (saveAndClear())
            m_root.RestartApp();
        break;
    case Exit::Close:
        if (saveAndClear())
            m_root.CloseApp();
        break;
    case Exit::EndQuestion:
        ask("PageEnd", [this] {
            leaving::clearScreen(m_root, m_pages);
            leaving::discard(m_root);
        });
        break;
    case Exit::None:
        // Reached with ProtokollProcessing set after the word SAVE, which has neither direction
        // nor exit.
        if (m_protocol.ProtokollProcessing)
            ask("PageSave", [this] { finish(); });
        else
            m_root.steps.jumpAndRun("PageStart");
    }
}

void PageRun::follow(navigation::Arrival arrival)
{
    switch (arrival) {
    case navigation::Arrival::Page:
        return m_root.steps.jumpAndRun("PageIndex");
    case navigation::Arrival::Hidden:
        // PageStart advances once more, until a page can be shown or the run ends.
        return m_root.steps.jumpAndRun("PageStart");
    case navigation::Arrival::Finish:
        return finish();
    case navigation::Arrival::Nowhere:
        leaving::clearScreen(m_root, m_pages);
        leaving::giveUp(m_root, withoutPages);
    }
}

// An unknown type has no view, so any group's step will do for it.
void PageRun::enterBinding(const QString& prefix)
{
    // Type 37 gives group 3. The clamp keeps the group between 0 and 14: type 200 counts as 144
    // and gives 14, a negative type gives 0.
    const int group = std::clamp(m_protocol.PageTyp, 0, lastPageType) / 10;
    m_root.steps.jumpAndRun(prefix + QString::number(group));
}

void PageRun::MenuPageMenue(const QString& word)
{
    m_root.LOG.append("run - page navi: " + word);
    if (word == "CHAPTERMENU")
        return openChapterMenu();
    const auto meaning = menuWords.find(word);
    if (meaning == menuWords.end())
        return;
    // NEXT has a direction, so this is false and PageReturn goes on to PageStart. ENDE and BREAK
    // make it true as well, but PageReturn looks at SaveAndExit first.
    m_protocol.ProtokollProcessing = !meaning->direction;
    m_protocol.SaveAndExit = meaning->exit;
    m_position.PageDirection = meaning->direction.value_or(m_position.PageDirection);
    leavePage();
}

void PageRun::openChapterMenu()
{
    // Set before the menu opens, so that a jump counts as moving on and not as saving, whatever
    // the last word left behind.
    m_protocol.ProtokollProcessing = false;
    m_position.PageDirection = Direction::Forward;
    auto& menu = m_root.AlertSystem->open<ChapterMenu>(m_position);
    QObject* const owner = m_root.steps.owner();

    menu.onAnswer(owner, [this](const QString& answer) {
        m_root.LOG.append("run - app menue: " + answer);
        // "CHAPTER3" gives 3 and "BACK" gives no chapter. With "FERTIG", or when no target is
        // found, nothing is left and the page stays as it is.
        const auto chapter = ChapterMenu::chapterOf(answer);
        if (chapter ? navigation::headForChapter(m_position, *chapter)
                    : answer == "BACK" && navigation::headBack(m_position))
            leavePage();
    });
    // The exit itself happens in PageReturn, after the page's entries and commands have been dealt
    // with.
    listen(&menu, &ChapterMenu::exitConfirmed, owner, [this](Exit exit) {
        m_protocol.SaveAndExit = exit;
        leavePage();
    });
    // A new start skips Page2XML and the page's commands.
    listen(&menu, &ChapterMenu::newStartConfirmed, owner, [this] {
        m_protocol.ProtokollUseTemp = true;
        m_root.steps.jumpAndRun("StartProtokoll");
    });
}

void PageRun::leavePage()
{
    // The view is only hidden and keeps its entries, which are still needed after this.
    m_pages.setShown(false);
    m_root.steps.jumpAndRun("Page2XML");
}

void PageRun::ask(const QString& question, const std::function<void()>& yes)
{
    const auto answered = [this, yes](const QString& answer) {
        if (answer == "JA")
            return yes();
        // Every answer but "JA" leads back to the page.
        navigation::headForSamePage(m_position);
        m_root.steps.jumpAndRun("PageStart");
    };
    m_root.AlertSystem->open(question).onAnswer(m_root.steps.owner(), answered);
    closeOnlyWhenSaved();
    ZwischenSpeichern();
    m_root.steps.hold();
}

void PageRun::ZwischenSpeichern()
{
    // One reading of the clock for both values, so date and time belong together. As this runs
    // with each page setup and question, they tell the time of the latest save.
    const QDateTime now = m_root.clock().now();
    m_protocol.ProtokollXML.SetValue("GEN", "DatumClose", dates::GetDatum(now));
    m_protocol.ProtokollXML.SetValue("GEN", "UhrzeitClose", dates::GetUhrzeit(now));
    m_protocol.saver->save();
}

/// Whether the last save is on the disk. If not, a notice says so.
bool PageRun::flush()
{
    try {
        m_protocol.saver->flush();
        return true;
    } catch (const Failure& failure) {
        trace(failure);
        // The notice has no answer handler: the caller decides how to go on.
        m_root.AlertSystem->reportProblem(unsaved);
        return false;
    }
}

void PageRun::closeOnlyWhenSaved()
{
    m_root.onCloseConfirmed([this] {
        if (flush())
            m_root.CloseApp();
    });
}

/// Whether the document is on the disk and the run may end. If not, the page comes back.
bool PageRun::saveAndClear()
{
    ZwischenSpeichern();
    if (!flush()) {
        // The screen has not been cleared yet, and this already names the next step, so a caller
        // that gets false has nothing more to do.
        follow(navigation::retreat(m_position, m_protocol.ProtokollXML));
        return false;
    }
    leaving::clearScreen(m_root, m_pages);
    return true;
}

void PageRun::finish()
{
    // finish is also reached from PageStart at the end of the pages, where moving forward had set
    // this to false.
    m_protocol.ProtokollProcessing = true;
    if (saveAndClear())
        m_root.steps.jumpAndRun("PageSave");
}
