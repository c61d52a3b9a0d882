#pragma once

#include "platform/Settings.h"
#include "platform/device/Launcher.h"

/// Starts the commands of the settings, without a shell. They outlive the application.
class DesktopLauncher : public Launcher
{
public:
    explicit DesktopLauncher(const Settings& settings);

    bool UpdaterStartUpdate(const QString& packageFile) override;
    void UpdaterCallApp(const QString& packageId) override;
    bool openPdf(const QString& file) override;

    /// The application restarts within its process.
    void UpdaterRestart(const QString&) override {}
    /// A desktop's programs are the user's to end.
    void UpdaterStopApp(const QString&) override {}

private:
    Settings m_settings;
};
