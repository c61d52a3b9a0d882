/*
 * Appends each package or file to the list for its kind of call, which keeps the order of the
 * requests.
 */
#pragma once

#include "platform/device/Launcher.h"

#include <QStringList>

/// Starts nothing and notes what it was asked for.
class FakeLauncher : public Launcher
{
public:
    bool UpdaterStartUpdate(const QString& packageFile) override
    {
        // Noted even if `hasInstaller` is false, so a test also sees a request that was turned
        // down.
        installed += packageFile;
        return hasInstaller;
    }
    void UpdaterCallApp(const QString& packageId) override { started += packageId; }
    void UpdaterRestart(const QString& packageId) override { restarted += packageId; }
    void UpdaterStopApp(const QString& packageId) override { stopped += packageId; }
    bool openPdf(const QString& file) override
    {
        viewed += file;
        return hasPdfViewer;
    }

    bool hasInstaller = true;
    bool hasPdfViewer = true;
    QStringList installed, started, restarted, stopped, viewed;
};
