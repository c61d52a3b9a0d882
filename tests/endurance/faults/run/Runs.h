#pragma once

#include <QMap>
#include <QString>

/// One thread's part of a run: every `jobs`-th case from `job` on.
struct Share {
    quint32 seed;
    /// For the disk, 0 means every case.
    int count;
    int job;
    int jobs;
};

/// How often each thing happened.
using Tally = QMap<QString, int>;

/// These throw a Failure at the first loss.
Tally runKills(const Share& share);
/// Kills as runKills() does, and loses what had not reached the disk each time.
Tally runPowerCuts(const Share& share);
Tally runFullDisks(const Share& share);
