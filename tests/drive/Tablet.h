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
    /// Threads that the test sets to work without end, such as a PDF module caught in a loop:
    /// whoever waits for the outside allows for them, as for the answers that the server holds.
    int endlessThreads = 0;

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

    // Each wait below fails once 20 s pass in which nothing outside the event loop moves on: no
    // request of the application starts or ends and no thread starts or ends. So a slow server or
    // a loaded machine makes a test slower, never wrong, and a hang still ends it.

    /// Returns when the application has done what it can and has drawn its frame. While the busy
    /// indicator runs it waits for the network and for other threads, too.
    void settle();
    /// Lets the application's time pass: at once, but at its real pace while a server or another
    /// thread is at work. Otherwise no answer could ever beat a time-out.
    void pass(Duration span);
    /// Lets time pass at its real pace until `condition` holds.
    void waitUntil(const QString& what, const std::function<bool()>& condition);
    /// Until nothing is being saved, decoded or fetched any more, and the event loop has come to
    /// rest once.
    void waitForBackground();
    /// Until what is still being saved or sent has got there.
    void finishOutsideWork();
    /// Sleeps until there is an event, and lets the application handle it.
    void idle();

private:
    void prepareLaunch();
    void end();
    void processEvents();
    void drawFrame();
    void keepPace(Duration most);

    /// What goes on outside the event loop, as far as the tablet can see it.
    struct Outside {
        int threads = 0;
        int openRequests = 0;
        int endedRequests = 0;
        int heldRequests = 0;
        bool operator==(const Outside&) const = default;
    };
    class Patience;
    Outside outside() const;
    bool isWorkingOutside() const;
    /// For a failure: the step and the dialog, if the application runs.
    QString whereItIs();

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
