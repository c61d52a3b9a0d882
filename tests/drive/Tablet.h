#pragma once

#include "app/Application.h"
#include "platform/Platform.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/DesktopLauncher.h"
#include "platform/device/SystemLocation.h"
#include "server/LandlordServer.h"
#include "support/FakeCamera.h"
#include "support/FakeDeviceInfo.h"
#include "support/FakeLauncher.h"
#include "support/FakeLocation.h"
#include "support/FakeVibrator.h"
#include "support/ManualClock.h"

#include <QTemporaryDir>

/// The real application in an offscreen window, on a device whose time and services the test holds.
/// Whatever goes wrong, a QML warning included, throws a Failure.
class Tablet
{
public:
    /// A new tablet in a throwaway home, with the stand-in server at hand and the launcher faked.
    Tablet();
    /// A tablet as the settings file describes it: no server is started, commands really run, and
    /// the device is this machine.
    explicit Tablet(const QString& configFile);
    ~Tablet();

    /// Takes effect at the next launch.
    Settings settings;
    /// Stands still except in pass(), in waitUntil() and for the step machine's ticks.
    ManualClock clock;
    FakeLauncher launcher;
    /// Unless the settings file names `Nmea`.
    FakeLocation location;
    FakeVibrator vibrator;
    FakeCamera camera;
    FakeDeviceInfo deviceInfo;

    /// Runs lines of the drive language; see docs/TESTING.md.
    void run(const QString& script);
    /// What `print PATH` prints.
    QString value(const QString& path);

    /// Ends the application if it runs, and starts it again.
    void launch();
    /// Takes a new tablet through the real registration and its first start, to the address list.
    void registerDemo();
    /// Launches without starting the step machine, for tests of a single view.
    void launchIdle();
    /// Whether the application has ended since its last launch.
    bool hasEnded() const { return m_ended; }

    /// These launch the application if it has never run.
    Application& app();
    MainController& root() { return app().root(); }

    LandlordServer& server();
    /// A place for the test's own files, such as templates.
    QString scratchPath(const QString& name) const { return m_home.filePath(name); }

    /// Returns when the application has done what it can and has drawn its frame. While the busy
    /// indicator runs it waits a little for the network and for other threads, too.
    void settle();
    /// Lets the application's time pass: at once, but at its real pace, for at most 20 s, while a
    /// server or another thread is at work. Otherwise no answer could ever beat a time-out.
    void pass(Duration span);
    /// Lets time pass at its real pace until `condition` holds, for at most 20 s.
    void waitUntil(const QString& what, const std::function<bool()>& condition);
    /// Until nothing is being saved, decoded or fetched any more, and the event loop has come to
    /// rest once.
    void waitForBackground();
    /// Gives what is still being saved or sent a little time to get there.
    void finishOutsideWork();
    /// Sleeps until there is an event, and lets the application handle it.
    void idle();

private:
    void prepareLaunch();
    void end();
    void processEvents();
    void drawFrame();
    void keepPace(Duration most);
    bool isWorkingOutside() const;

    QTemporaryDir m_home;
    std::optional<LandlordServer> m_server;
    std::optional<DesktopLauncher> m_realLauncher;
    std::optional<DesktopDeviceInfo> m_realInfo;
    std::optional<SystemLocation> m_realLocation;
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<Application> m_application;
    /// How long the outside has been waited for while the clock stood still. The next wait makes
    /// it up, so that a slow server is as slow for the application as it really is.
    Duration m_lag{};
    bool m_closing = false;
    bool m_ended = false;
};
