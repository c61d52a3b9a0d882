/*
 * Takes a protocol from launch to archive again and again, each time with a disk that refuses one
 * change or all from a certain change on. Without a count, the failing change moves forward until
 * a life ends before reaching it; with one, the cases are spread evenly over a life. Each life has
 * to end with a delivered protocol, and notices are accepted only after a refusal.
 */
#include "endurance/faults/run/Runs.h"

#include "endurance/faults/run/Site.h"
#include "platform/Failure.h"

#include <QRandomGenerator>

namespace {

using Fault = DiskControl::Fault;

/// Takes a protocol from the launch to its archive while the disk fails from that change on.
/// Returns whether the life had so many changes.
bool live(Site& site, Fault fault, int change, Tally& tally)
{
    Ledger ledger = site.reset();
    DriveProcess tablet = site.start();
    Clerk clerk(tablet, ledger, site.disk());
    const int refusals = site.disk().refusals;

    QString phase;
    // Remembers the phase of the first deed in which the disk refused a change, as the tally is
    // kept by it.
    clerk.ended = [&](const Deed& deed) {
        if (phase.isEmpty() && site.disk().refusals > refusals)
            phase = deed.phase;
    };
    // The user makes room only when told a second time.
    int notices = 0;
    // A single failure may cause one notice, a full disk three. The second one makes room, which
    // leaves one more for what was already under way.
    clerk.warned = [&] {
        if (site.disk().refusals == refusals || ++notices > (fault == Fault::Once ? 1 : 3))
            throw Failure("a notice appears without a reason");
        if (notices == 2)
            site.disk().fault = Fault::None;
    };

    site.arm(fault, change);
    clerk.launch();
    for (const int before = ledger.delivered; ledger.delivered == before;)
        clerk.proceed();

    // Checks that the result also holds after a restart without faults and without the network.
    site.disk().fault = Fault::None;
    clerk.ended = [](const Deed&) {};
    site.setOnline(false);
    clerk.launch();
    clerk.checkLists();
    ledger.inspect();
    site.setOnline(true);

    if (!phase.isEmpty()) {
        ++tally[(fault == Fault::Once ? "failed once in " : "full from ") + phase];
        ++tally[notices > 0 ? "told the user" : "delivered whole without a notice"];
    }
    // Nothing was struck if the life had fewer changes, which ends the search in runFullDisks().
    return !site.struck().isEmpty();
}

bool liveOrExplain(Site& site, Fault fault, int change, Tally& tally)
try {
    return live(site, fault, change, tally);
} catch (const Failure& failure) {
    throw Failure(QString("with the disk %1 change %2, %3: %4")
                      .arg(fault == Fault::Once ? "failing at" : "full from")
                      .arg(change)
                      .arg(site.struck(), failure.message()));
}

} // namespace

Tally runFullDisks(const Share& share)
{
    Site site;
    Tally tally;
    if (share.count == 0) {
        for (const Fault fault : {Fault::Once, Fault::Full}) {
            // Of three jobs, job 1 tries the changes 1, 4, 7 and so on.
            for (int change = share.job; liveOrExplain(site, fault, change, tally);)
                change += share.jobs;
        }
        return tally;
    }

    const int changes = site.changesInLife();
    QRandomGenerator random(share.seed + share.job);
    for (int number = share.job; number < share.count; number += share.jobs) {
        // Draws one change from each equal part of a life: with 200 changes and 10 cases, case 3
        // falls between 60 and 79.
        const int change = (number * changes + random.bounded(changes)) / share.count;
        liveOrExplain(site, number % 2 ? Fault::Full : Fault::Once, change, tally);
    }
    if (tally.isEmpty())
        throw Failure("no write has failed");
    return tally;
}
