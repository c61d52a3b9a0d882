#pragma once

#include "endurance/faults/run/Clerk.h"
#include "endurance/faults/run/PowerCut.h"
#include "server/LandlordServer.h"

#include <QTemporaryDir>

/// A server and a registered tablet on which one protocol lies in work and another has been
/// finished. A Failure that passes its destructor leaves its folder behind.
class Site
{
public:
    /// What a deed took when nothing went wrong.
    struct Effort {
        std::chrono::milliseconds time;
        int changes;
    };

    Site();
    ~Site();

    /// Puts the tablet's files back as they were at first, and returns their ledger.
    Ledger reset();
    /// With `recorded`, the tablet records its changes of the disk for the power cut.
    DriveProcess start(bool recorded = false) const;
    PowerCut& power() { return m_power; }
    void setOnline(bool online);

    DiskControl& disk() { return *m_disk; }
    /// The fault begins after that many further changes.
    void arm(DiskControl::Fault fault, int changes);
    /// The call that the fault began with; empty if it has not begun.
    QString struck() const;

    /// Lays the tablet's files aside and leaves it with none, as a new tablet; takeBack() restores
    /// them.
    void setAside();
    void takeBack();

    /// What the registration took, from the first start on.
    const Effort& registration() const { return m_registration; }
    /// The deeds of a protocol's life, from the launch on.
    const std::map<Deed, Effort>& life() const { return m_life; }
    int changesInLife() const { return m_changesInLife; }

private:
    void prepareServer();
    void rehearse();

    QTemporaryDir m_folder;
    const QString m_home = QFileInfo(m_folder.path()).canonicalFilePath() + "/home";
    LandlordServer m_server;
    QFile m_controlFile;
    DiskControl* m_disk = nullptr;
    Ledger m_ledger;
    PowerCut m_power{m_home, m_folder.filePath("journal")};
    Effort m_registration{};
    std::map<Deed, Effort> m_life;
    int m_changesInLife = 0;
};
