#pragma once

#include <QString>

/// Reaches the device's other applications. Every call returns at once.
class Launcher
{
public:
    virtual ~Launcher() = default;

    /// Whether the installer was started with the package file.
    virtual bool UpdaterStartUpdate(const QString& packageFile) = 0;
    virtual void UpdaterCallApp(const QString& packageId) = 0;
    virtual void UpdaterRestart(const QString& packageId) = 0;
    virtual void UpdaterStopApp(const QString& packageId) = 0;

    /// Whether a viewer was found and started with the file.
    virtual bool openPdf(const QString& file) = 0;
};
