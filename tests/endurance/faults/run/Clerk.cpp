/*
 * Plays the user of the application: it sends lines to the tablet, reads the screen back and
 * decides on the next step from that. proceed() does one step per call, so callers repeat it until
 * the ledger shows what they wait for. Nearly all progress is kept in the ledger's protocol, so a
 * new clerk can carry on where a killed application left off. Deeds that can be hit by a fault go
 * through perform(), which calls the hooks around them; a notice makes a deed count as not done,
 * and a later step tries it again.
 */
#include "endurance/faults/run/Clerk.h"

#include "endurance/faults/run/Probe.h"
#include "platform/Failure.h"

#include <QDeadlineTimer>

namespace {

// The files are older than this day, so each start with a network fetches everything again.
const QString launchLines = "date 01.01.2100 09:00:00\nlaunch";

} // namespace

// The protocol is a reference into the ledger, so the ledger has to outlive the clerk.
Clerk::Clerk(DriveProcess& tablet, Ledger& ledger, const DiskControl& disk)
    : m_tablet(tablet)
    , m_ledger(ledger)
    , m_protocol(ledger.protocol)
    , m_disk(disk)
{
}

void Clerk::launch()
{
    perform({"synchronisation", "launch"}, launchLines);
    if (m_tablet.value("running") == "true" && m_tablet.value("dialog") == "Aus")
        m_ledger.inspect(Ledger::Moment::Started);
}

// The order of the checks matters: a dead application has no screen to read, and a notice covers
// whatever page lies below it.
void Clerk::proceed()
{
    if (m_tablet.value("running") == "false") {
        // The ledger looks at the disk and drops what was never saved before the new start can
        // change anything.
        m_ledger.inspect();
        m_ledger.forgetUnsaved();
        launch();
    } else if (m_tablet.value("dialog") != "Aus") {
        dismissNotice();
    } else if (const QString step = m_tablet.value("step"); step == "PageReady") {
        // The spare is there only to be discarded, so it gets no entries and is broken off at
        // once.
        if (!m_protocol.spare.isEmpty() && m_tablet.value("ProtokollFileId") == m_protocol.spare)
            breakOffSpare();
        else
            workOn(currentPage());
    } else if (step == "ProtokollAuswahl" || step == "InWork") {
        // Only leaves the list; the next call decides from the first screen.
        m_tablet.run("menu BACK");
    } else if (m_protocol.fileId.isEmpty()) {
        create("ZeileA1");
    } else if (m_protocol.brokenOff && !m_protocol.discarded) {
        discard();
    } else {
        reopen();
    }
}

void Clerk::checkLists()
{
    // With a protocol in work and no spare, the second row has to be visible and the third not; a
    // spare in work adds the third.
    const bool inWork = !m_protocol.fileId.isEmpty();
    m_tablet.run(QString(R"(tap ButAltesProtokoll
                            expect ZeileI1.visible true
                            expect ZeileI2.visible %1
                            expect ZeileI3.visible %2
                            expect ZeileI4.visible false
                            menu BACK
                            tap ButNeuesProtokoll
                            tap ZeileA1
                            expect ZeileP1.visible true
                            menu BACK
                            menu BACK)")
                     .arg(inWork ? "true" : "false", m_ledger.spareInWork() ? "true" : "false"));
}

void Clerk::leaveProtocolInWork()
{
    create("ButLeer.LeereAdresse");
    // Entries are numbered like the pages, so the photo is entered once the size exceeds its
    // index. Repeating proceed() covers the pages before it.
    while (m_protocol.entries.size() <= probe::Photo)
        proceed();
    breakOff();
}

/// Whether it went without a notice.
bool Clerk::perform(const Deed& deed, const QString& lines, bool waits)
{
    // The hook runs before the first line is sent, so that a fault armed in it falls into this
    // deed. If the process is killed, the exception skips `ended`.
    beginning(deed);
    m_tablet.run(lines);
    if (waits)
        awaitRest();
    ended(deed);
    // An application that has ended counts as success, since closing it is what some deeds are
    // for.
    return m_tablet.value("running") == "false" || m_tablet.value("dialog") == "Aus";
}

// Waits until the application shows a screen on which the user can act, shows a notice, or has
// ended. Any other step is taken for work in progress.
void Clerk::awaitRest()
{
    static const QStringList screens{"NeuAlt", "Adresse", "ProtokollAuswahl", "InWork",
                                     "PageReady"};
    const QDeadlineTimer limit(std::chrono::minutes(2));
    do {
        if (limit.hasExpired())
            throw Failure("the application hangs at " + m_tablet.value("step"));
        // Once for a download, and once for what is done with it.
        m_tablet.run("wait idle\nwait idle");
    } while (m_tablet.value("running") == "true" && m_tablet.value("dialog") == "Aus"
             && !screens.contains(m_tablet.value("step")));
}

void Clerk::dismissNotice()
{
    // The kind of notice and the page are read while the notice is still up, for the answer
    // depends on both. Two of the cases end the application, and the next proceed() starts it
    // again.
    const QString notice = m_tablet.value("dialog");
    m_ledger.inspect();
    warned();
    perform({"notices", "dismiss"}, notice == "SpeicherFehler" ? "tap AlertSystem.ButJa\nwait exit"
                                    : m_tablet.value("step") == "PageZip"
                                        ? "tap AlertSystem.ButOkay\nwait exit"
                                        : "tap AlertSystem.ButOkay");

    // The picture is fetched and stored when its page is opened.
    if (m_tablet.value("running") == "true" && m_tablet.value("step") == "PageReady"
        && m_tablet.value("dialog") == "Aus" && currentPage() == probe::Plan
        && m_protocol.entries.size() == probe::Plan)
        perform({"notices", "turn back"}, "menu BACK");
}

// Starts from the first screen, or from the address list if a notice has left that open.
void Clerk::create(const QString& tenant)
{
    if (m_tablet.value("step") == "NeuAlt")
        m_tablet.run("tap ButNeuesProtokoll");
    m_tablet.run("tap " + tenant);
    const bool created = perform({"creation", "create"}, "tap ZeileP1");
    // The inspection is what fills in the work file's id. After a notice it may still be empty,
    // and proceed() then creates the protocol anew.
    m_ledger.inspect();
    if (created && m_protocol.fileId.isEmpty())
        throw Failure("a protocol is open that has no work file");
}

void Clerk::reopen()
{
    m_tablet.run("tap ButAltesProtokoll\nexpect ZeileI2.visible true");
    // The other protocol has no tenant.
    const int row = m_tablet.value("ZeileI1.P21").isEmpty() ? 2 : 1;
    // After reopening, no page counts as just entered, so workOn() compares each with its entry
    // again.
    m_entered = -1;
    perform({"reopening", "reopen"}, QString("tap ZeileI%1").arg(row));
}

int Clerk::currentPage()
{
    const QString title = m_tablet.value("Pages.TitelText");
    return int(std::ranges::find(probe::pages(), title, &probe::Page::Titel)
               - probe::pages().begin());
}

// Entries are made in page order, so with three of them pages 0 to 2 are filled and page 3 is the
// next to enter. The remark page is closed once before its entry is made; a filled page is
// checked, unless the entry has just been made, and then left.
void Clerk::workOn(int page)
{
    const probe::Page& kind = probe::pages()[page];
    if (page >= m_protocol.entries.size())
        return page == probe::Remark && !m_protocol.closed ? close() : enter(page);

    const bool revisited = page != m_entered;
    if (revisited)
        m_tablet.run(kind.reveal + "\nexpect " + kind.shown + ' ' + m_protocol.entries[page]);
    // The first time at the filled plan page, the protocol is broken off instead of turned; after
    // reopening, the page is turned like others.
    if (page == probe::Plan && !m_protocol.brokenOff)
        breakOff();
    else if (page == probe::Remark)
        finish();
    else
        turn(page, revisited ? "reopening" : "pages");
}

void Clerk::enter(int page)
{
    const probe::Page& kind = probe::pages()[page];
    const bool isPicture = page == probe::Photo || page == probe::Plan;
    // Varies the entry between 200 and 599: after 1,234 changes of the disk it is 234.
    const QString mark = QString::number(200 + m_disk.changes % 400);
    const QString phase = isPicture ? "photos" : page == probe::Preview ? "preview" : "pages";
    if (perform({phase, "enter " + kind.Titel}, QString(kind.enter).replace("$MARK", mark))) {
        // What the screen shows is recorded, not what was typed, since later checks compare with
        // the screen. After a notice nothing is recorded, and the page is entered again.
        m_protocol.entries += m_tablet.value(kind.shown);
        m_entered = page;
    }
}

void Clerk::turn(int page, const QString& phase)
{
    // Taken before the deed, to tell whether the disk refused anything during it.
    const int refusals = m_disk.refusals;
    const bool waits = !hurries();
    m_entered = -1;
    perform({phase, phase + ": leave " + probe::pages()[page].Titel}, "menu NEXT", waits);
    // A save between two pages may fail unnoticed; the next one makes it good.
    if (waits && m_disk.refusals == refusals)
        m_protocol.promised = std::max<qsizetype>(m_protocol.promised, page + 1);
}

void Clerk::breakOff()
{
    perform({"break-off", "break off"}, "menu BREAK");
    // Still on the page, the protocol has not been broken off; the flag stays false and a later
    // step tries again.
    if (m_tablet.value("step") == "PageReady")
        return;
    m_protocol.brokenOff = true;
    m_protocol.promised = m_protocol.entries.size();
    m_ledger.inspect();
}

// Once in each protocol's life, beside it, with a tenant of its own.
void Clerk::discard()
{
    // The spare was created and is no longer in work, so an earlier attempt has discarded it, even
    // if a kill or a notice hid that from the clerk.
    if (!m_protocol.spare.isEmpty() && !m_ledger.spareInWork()) {
        m_protocol.discarded = true;
        return;
    }
    // A notice may have left the address list open.
    if (m_tablet.value("step") != "NeuAlt") {
        m_tablet.run("menu BACK");
        return;
    }
    // The tenant is noted before it is chosen, because the spare is found by it in the list later.
    if (m_protocol.spare.isEmpty()) {
        m_tablet.run("tap ButNeuesProtokoll");
        m_protocol.spareTenant = m_tablet.value("ZeileA2.P1");
        m_tablet.run("tap ZeileA2");
        const bool created = perform({"discarding", "create the spare"}, "tap ZeileP1");
        m_ledger.inspect();
        if (created && !m_protocol.spare.isEmpty())
            breakOffSpare();
        return;
    }

    m_tablet.run("tap ButAltesProtokoll");
    // Only two rows are compared; if neither has the tenant, the spare is taken to be in the
    // third.
    int row = 1;
    while (row < 3 && m_tablet.value(QString("ZeileI%1.P21").arg(row)) != m_protocol.spareTenant)
        ++row;
    if (perform({"discarding", "discard"},
                QString("hold ZeileI%1 1000\ntap AlertSystem.ButJa").arg(row))) {
        m_protocol.discarded = true;
        m_ledger.inspect();
    }
}

void Clerk::breakOffSpare()
{
    perform({"discarding", "break off the spare"}, "menu BREAK");
}

void Clerk::close()
{
    perform({"break-off", "close"}, "key Back\ntap AlertSystem.ButJa");
    // Still running means that the closing did not succeed, so nothing is promised and the page
    // calls for it again.
    if (m_tablet.value("running") == "true")
        return;
    m_protocol.closed = true;
    m_protocol.promised = m_protocol.entries.size();
}

void Clerk::finish()
{
    // Set before the deed, because a kill in the middle of it leaves no chance to set it
    // afterwards.
    m_protocol.finishing = true;
    const int before = m_ledger.delivered;
    const bool finished = perform({"finish", "finish"}, "menu SAVE\ntap AlertSystem.ButJa");
    if (m_tablet.value("step") != "PageReady")
        m_protocol.promised = m_protocol.entries.size();
    m_ledger.inspect();
    // Without a notice, the inspection has to have counted one more archive. With one, the next
    // steps try the finish again.
    if (finished && m_ledger.delivered == before)
        throw Failure("the finish ends without a notice and without an archive");
}
