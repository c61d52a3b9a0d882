#include "endurance/faults/run/Runs.h"

#include "endurance/faults/run/Site.h"
#include "platform/Failure.h"

#include <QRandomGenerator>

namespace {

// Leftovers of earlier kills are part of the test, but every inspection reads all archives.
constexpr int killsPerHome = 25;

class Killer
{
public:
    explicit Killer(const Share& share)
        : m_random(share.seed + share.job)
    {
        for (const auto& [deed, effort] : m_site.life())
            m_phases[deed.phase] += deed;
    }

    Tally tally;

    /// The phases take turns; within one, the deed and the moment are random.
    void kill(int number)
    {
        const QList<Deed> deeds = m_phases.values()[number % m_phases.size()];
        const Deed& aim = deeds[m_random.bounded(deeds.size())];
        try {
            workUntilKilled(aim);
        } catch (const DriveProcess::Killed&) {
            m_kill = QString("kill %1, at \"%2\" %3").arg(number).arg(m_deed.name, m_site.struck());
        }
        ++tally["killed in " + m_deed.phase];
        m_site.arm(DiskControl::Fault::None, 0);

        const int delivered = m_ledger.delivered;
        m_ledger.inspect();
        m_ledger.forgetUnsaved();
        ++tally[m_ledger.delivered > delivered       ? "found archived"
                : m_ledger.protocol.fileId.isEmpty() ? "found between two protocols"
                                                     : "found in work"];
    }

    /// The last kill's protocol has to be seen through as well.
    void changeHome()
    {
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
    void startOffline(Clerk& clerk)
    {
        m_site.setOnline(false);
        clerk.launch();
        clerk.checkLists();
    }

    [[noreturn]] void workUntilKilled(const Deed& aim)
    {
        DriveProcess tablet = m_site.start();
        Clerk clerk(tablet, m_ledger, m_site.disk());
        startOffline(clerk);

        m_site.setOnline(true);
        bool armed = false;
        clerk.hurries = [this] { return m_random.bounded(2) == 0; };
        clerk.beginning = [&](const Deed& deed) {
            m_deed = deed;
            if (deed.name == aim.name && !std::exchange(armed, true))
                arm(tablet, m_site.life().at(aim));
        };
        if (aim.name == "launch")
            clerk.launch();
        for (;;)
            clerk.proceed();
    }

    // By the clock alone, hardly a kill would fall between two calls that follow each other.
    void arm(DriveProcess& tablet, const Site::Effort& effort)
    {
        if (effort.changes > 0 && m_random.bounded(2) == 0) {
            ++tally["aimed at a random change of the disk"];
            m_site.arm(DiskControl::Fault::Kill, m_random.bounded(effort.changes));
        } else {
            ++tally["aimed at a random time"];
            tablet.killAfter(effort.time * m_random.bounded(1000) / 1000);
        }
    }

    QRandomGenerator m_random;
    Site m_site;
    Ledger m_ledger = m_site.reset();
    QMap<QString, QList<Deed>> m_phases;
    Deed m_deed;
    QString m_kill = "the start";
};

} // namespace

Tally runKills(const Share& share)
{
    Killer killer(share);
    try {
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
