/*
 * Kills the application at random moments of its work and checks what each kill leaves behind,
 * with or without a power cut on top. Killer first learns from the site which deeds a life has and
 * how much time and how many disk changes each takes, then aims at one deed per kill. The ledger
 * is kept from one kill to the next, so each start has to cope with the state the last one left.
 * After a number of kills the open protocol is finished and the home replaced.
 */
#include "endurance/faults/run/Runs.h"

#include "endurance/faults/run/Site.h"
#include "platform/Failure.h"
#include "support/SourcePath.h"

#include <QRandomGenerator>

namespace {

// Leftovers of earlier kills are part of the test, but every inspection reads all archives.
constexpr int killsPerHome = 25;

const QString registrationLines = "include " + sourcePath("demo/register.drive");

class Killer
{
public:
    /// With `cutsPower`, each kill also loses what had not reached the disk.
    Killer(const Share& share, bool cutsPower)
        : m_random(share.seed + share.job)
        , m_cutsPower(cutsPower)
    {
        // Groups the deeds by phase, so that a phase with many deeds is not aimed at more often
        // than one with few.
        for (const auto& [deed, effort] : m_site.life())
            m_phases[deed.phase] += deed;
        m_phases["registration"] += registration;
    }

    Tally tally;

    /// The phases take turns; within one, the deed and the moment are random.
    void kill(int number)
    {
        // With 8 phases, kill 10 takes the third in alphabetical order. The list is a copy, which
        // `aim` refers into until the end of the kill.
        const QList<Deed> deeds = m_phases.values()[number % m_phases.size()];
        const Deed& aim = deeds[m_random.bounded(deeds.size())];
        if (aim.name == registration.name)
            return killInRegistration(number);
        // The work has no other end than an exception. A Failure passes through to
        // killRepeatedly(), which adds the description of the last kill.
        try {
            workUntilKilled(aim);
        } catch (const DriveProcess::Killed&) {
            m_kill = QString("kill %1, at \"%2\" %3").arg(number).arg(m_deed.name, m_site.struck());
        }
        ++tally["killed in " + m_deed.phase];
        // The fault has to be disarmed before another process starts with the same control, and
        // the power cut before the ledger looks at the files.
        m_site.arm(DiskControl::Fault::None, 0);
        if (m_cutsPower)
            cutPower();

        const int delivered = m_ledger.delivered;
        m_ledger.inspect();
        m_ledger.forgetUnsaved();
        ++tally[m_ledger.delivered > delivered       ? "found archived"
                : m_ledger.protocol.fileId.isEmpty() ? "found between two protocols"
                                                     : "found in work"];
        if (m_ledger.isArchivedInWork())
            ++tally["found in work, and archived already"];
    }

    /// The last kill's protocol has to be seen through as well.
    void changeHome()
    {
        // Works offline and with no fault armed, so any notice here is a failure. If no protocol
        // is in work, only the start and the lists are checked.
        DriveProcess tablet = m_site.start();
        Clerk clerk(tablet, m_ledger, m_site.disk());
        startOffline(clerk);
        while (!m_ledger.protocol.fileId.isEmpty())
            clerk.proceed();
        tally["protocols delivered"] += m_ledger.delivered - 1;
        m_ledger = m_site.reset();
    }

    const QString& lastKill() const { return m_kill; }

private:
    inline static const Deed registration{"registration", "register"};

    /// On a new tablet beside the one in use. It then must be registered, or ask for it again.
    void killInRegistration(int number)
    {
        // A change of home leaves the network off.
        m_site.setOnline(true);
        m_site.setAside();
        if (m_cutsPower)
            m_site.power().takeStock();
        m_deed = registration;
        // Stays if the lines are through before the fault strikes; the tablet's destructor then
        // kills the process.
        m_kill = QString("kill %1, after the registration").arg(number);
        try {
            DriveProcess tablet = m_site.start(m_cutsPower);
            arm(tablet, m_site.registration());
            tablet.run(registrationLines);
        } catch (const DriveProcess::Killed&) {
            m_kill = QString("kill %1, in the registration at %2").arg(number).arg(m_site.struck());
        }
        ++tally["killed in registration"];
        m_site.arm(DiskControl::Fault::None, 0);
        if (m_cutsPower)
            cutPower();

        DriveProcess tablet = m_site.start();
        tablet.run("launch");
        // Polls for one of the states in which a start may end, and gives up after forty waits.
        for (int waits = 0;
             tablet.value("step") != "AdminSetup" && tablet.value("step") != "Adresse"
             && tablet.value("dialog") != "UpdateNews";
             ++waits) {
            if (waits == 40)
                throw Failure("the start ends at " + tablet.value("step"));
            tablet.run("wait 500");
        }
        const bool registered = tablet.value("step") != "AdminSetup";
        if (tablet.value("dialog") == "UpdateNews")
            tablet.run("tap AlertSystem.ButSave");
        else if (!registered)
            tablet.run(registrationLines);
        tablet.run("wait step Adresse");
        // A second start without the network shows that the registration is kept on the tablet.
        m_site.setOnline(false);
        tablet.run("launch\nwait step Adresse");
        m_site.setOnline(true);
        m_ledger.inspectStores();
        ++tally[registered ? "found registered" : "found to be registered again"];
        m_site.takeBack();
    }

    // Mostly the strictest: what was not synced is gone.
    void cutPower()
    {
        // One cut in four is partial.
        const bool partly = m_random.bounded(4) == 0;
        const PowerCut::Outcome outcome = m_site.power().cut(m_random, partly);
        // With 5 unsynced changes of which 2 survived, this reads "losing 3 of 5".
        m_kill += QString(", losing %1 of %2 unsynced changes")
                      .arg(outcome.unsynced - outcome.survived)
                      .arg(outcome.unsynced);
        ++tally[outcome.unsynced == 0 ? "cut when all was synced"
                : !partly             ? "cut to what was synced"
                                      : "cut, and a part of what was not synced survived"];
    }

    // Without the network, the lists can only show what the tablet has kept through the last kill.
    void startOffline(Clerk& clerk)
    {
        m_site.setOnline(false);
        clerk.launch();
        clerk.checkLists();
    }

    [[noreturn]] void workUntilKilled(const Deed& aim)
    {
        // Stock is taken before the process starts, so that its journal begins from a known state.
        if (m_cutsPower)
            m_site.power().takeStock();
        DriveProcess tablet = m_site.start(m_cutsPower);
        Clerk clerk(tablet, m_ledger, m_site.disk());
        startOffline(clerk);

        m_site.setOnline(true);
        bool armed = false;
        clerk.hurries = [this] { return m_random.bounded(2) == 0; };
        // Notes each deed, because a kill may strike later than the deed it was aimed at. The
        // fault is armed only the first time the aim comes up, even if the deed is repeated.
        clerk.beginning = [&](const Deed& deed) {
            m_deed = deed;
            if (deed.name == aim.name && !std::exchange(armed, true))
                arm(tablet, m_site.life().at(aim));
        };
        // The offline start came before the hook was set, so a kill aimed at the launch needs
        // another one, now with the network.
        if (aim.name == "launch")
            clerk.launch();
        for (;;)
            clerk.proceed();
    }

    // By the clock alone, hardly a kill would fall between two calls that follow each other.
    void arm(DriveProcess& tablet, const Site::Effort& effort)
    {
        // A deed that changes nothing on the disk can only be hit by time. Otherwise either way is
        // equally likely, and the change drawn lies below the number that the deed usually makes.
        if (effort.changes > 0 && m_random.bounded(2) == 0) {
            ++tally["aimed at a random change of the disk"];
            m_site.arm(DiskControl::Fault::Kill, m_random.bounded(effort.changes));
        } else {
            ++tally["aimed at a random time"];
            // An effort of 800 ms and a draw of 250 give 200 ms; the delay stays below the whole
            // effort.
            tablet.killAfter(effort.time * m_random.bounded(1000) / 1000);
        }
    }

    QRandomGenerator m_random;
    bool m_cutsPower;
    // Has to be declared before the ledger, which is initialised by resetting the site.
    Site m_site;
    Ledger m_ledger = m_site.reset();
    QMap<QString, QList<Deed>> m_phases;
    Deed m_deed;
    QString m_kill = "the start";
};

Tally killRepeatedly(const Share& share, bool cutsPower)
{
    Killer killer(share, cutsPower);
    try {
        // Of 1,000 kills and 4 jobs, job 1 does the kills 1, 5 and so on to 997. These are 250, so
        // it changes home ten times, the last time after its last kill.
        for (int kills = 1, number = share.job; number < share.count; number += share.jobs) {
            killer.kill(number);
            if (kills++ % killsPerHome == 0 || number + share.jobs >= share.count)
                killer.changeHome();
        }
    } catch (const Failure& failure) {
        throw Failure("after " + killer.lastKill() + ": " + failure.message());
    }
    return killer.tally;
}

} // namespace

Tally runKills(const Share& share)
{
    return killRepeatedly(share, false);
}

Tally runPowerCuts(const Share& share)
{
    return killRepeatedly(share, true);
}
