#pragma once

#include "endurance/faults/disk/DiskControl.h"
#include "endurance/faults/disk/Journal.h"

#include <QProcess>
#include <QTimer>

/// The application as a child process, worked through `drive`. Events are handled while it works,
/// so a server of the same thread answers.
class DriveProcess
{
public:
    /// Thrown by whichever call finds that SIGKILL has ended the process.
    struct Killed {
    };

    /// `controlFile` holds the DiskControl of the process. With a `journal`, the process records
    /// its changes of the disk there.
    DriveProcess(const QString& configFile, const QString& controlFile,
                 const QString& journal = {});
    ~DriveProcess();

    /// Both throw a Failure when a line fails.
    void run(const QString& lines);
    QString value(const QString& path);

    void killAfter(std::chrono::milliseconds delay) { m_killer.start(delay); }

private:
    QProcess m_process;
    QTimer m_killer;
};
