#pragma once

#include "endurance/faults/run/DriveProcess.h"
#include "endurance/faults/run/Ledger.h"
#include "platform/Failure.h"

/// Something that the clerk does with the tablet.
struct Deed {
    QString phase;
    /// Tells it from all others in a protocol's life.
    QString name;

    auto operator<=>(const Deed& other) const { return name.compare(other.name) <=> 0; }
};

/// Records one protocol after another as a careful user would: looks at the screen, checks that it
/// shows what was entered, and tries again after a notice. Each protocol is broken off once and
/// closed once. Whatever is amiss throws a Failure.
class Clerk
{
public:
    Clerk(DriveProcess& tablet, Ledger& ledger, const DiskControl& disk);

    /// These are called around each deed, and before a notice is dismissed.
    std::function<void(const Deed&)> beginning = [](const Deed&) {};
    std::function<void(const Deed&)> ended = [](const Deed&) {};
    std::function<void()> warned = [] { throw Failure("a notice appears without a reason"); };
    /// Whether to go on from a page without waiting for its save.
    std::function<bool()> hurries = [] { return false; };

    /// Starts the application, or starts it again.
    void launch();
    /// Does the next thing that the screen calls for.
    void proceed();
    /// On the first screen: the lists show addresses, the template, and all protocols in work.
    void checkLists();
    /// Breaks off a protocol without a tenant after its photo.
    void leaveProtocolInWork();

private:
    bool perform(const Deed& deed, const QString& lines, bool waits = true);
    void awaitRest();
    void dismissNotice();
    void create(const QString& tenant);
    void reopen();
    int currentPage();
    void workOn(int page);
    void enter(int page);
    void turn(int page, const QString& phase);
    void breakOff();
    void discard();
    void breakOffSpare();
    void close();
    void finish();

    DriveProcess& m_tablet;
    Ledger& m_ledger;
    Ledger::Protocol& m_protocol;
    const DiskControl& m_disk;
    /// The page that the clerk has just made an entry on, or -1.
    int m_entered = -1;
};
