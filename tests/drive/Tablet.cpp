#include "drive/Tablet.h"

#include "drive/Offscreen.h"
#include "drive/Script.h"
#include "drive/ViewLookup.h"
#include "support/SourcePath.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

namespace {

constexpr auto waitLimit = 20s;
// Long enough for a healthy start-up; a silent server must not hold up every line.
constexpr auto busyLimit = 2s;

// Blocks until there is an event, or for a moment, and returns how long that took.
Duration awaitEvent()
{
    const auto start = std::chrono::steady_clock::now();
    QTimer limit;
    limit.start(1ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return duration_cast<Duration>(std::chrono::steady_clock::now() - start);
}

} // namespace

Tablet::Tablet()
{
    m_server.emplace(sourcePath("demo"), m_home.filePath("server"));
    settings.Documents = m_home.filePath("documents");
    settings.Data = m_home.filePath("data");
    settings.Domain = settings.DomainS = m_server->domain();
    settings.ModuleKey = settings.UpdateKey = m_server->publicKey();
}

Tablet::Tablet(const QString& configFile)
    : settings(Settings::load(configFile))
    , m_realLauncher(settings)
    , m_realInfo(std::in_place)
{
    if (!settings.Nmea.isEmpty())
        m_realLocation.emplace(settings.Nmea);
}

Tablet::~Tablet()
{
    end();
}

void Tablet::run(const QString& script)
{
    // What the test has just opened gets its items.
    QCoreApplication::sendPostedEvents();
    Script(*this, sourcePath("tests/scenarios")).run(script);
}

QString Tablet::value(const QString& path)
{
    if (path == "running")
        return m_application ? "true" : "false";
    return viewLookup::value(root(), path);
}

void Tablet::launch()
{
    prepareLaunch();
    m_application->start();
    settle();
}

void Tablet::registerDemo()
{
    run("include " + sourcePath("demo/register.drive"));
}

void Tablet::launchIdle()
{
    prepareLaunch();
    root().MenuBar->MenuWork = true;
    root().listenForKeys();
    settle();
}

void Tablet::prepareLaunch()
{
    end();
    m_closing = m_ended = false;
    m_lag = {};
    Launcher& chosen = m_realLauncher ? static_cast<Launcher&>(*m_realLauncher) : launcher;
    Location& sensor = m_realLocation ? static_cast<Location&>(*m_realLocation) : location;
    const DeviceInfo& info = m_realInfo ? static_cast<DeviceInfo&>(*m_realInfo) : deviceInfo;
    // NOLINTNEXTLINE(modernize-make-unique): with Clang 14 it cannot initialise an aggregate.
    m_platform.reset(new Platform{settings, clock, chosen, sensor, vibrator, camera, info});
    m_application = std::make_unique<Application>(*m_platform);
    QObject::connect(&root(), &MainController::closed, [this] { m_closing = true; });

    MainWindow& window = m_application->window();
    window.show();
    window.requestActivate();
    const QDeadlineTimer limit(waitLimit);
    while (!window.isExposed() || !window.isActive()) {
        if (limit.hasExpired())
            throw Failure("the window does not open");
        awaitEvent();
    }
}

void Tablet::end()
{
    m_application.reset();
    m_platform.reset();
    QThreadPool::globalInstance()->waitForDone();
    m_ended = true;
}

Application& Tablet::app()
{
    if (!m_application && !m_ended)
        launch();
    if (!m_application)
        throw Failure("the application has ended");
    return *m_application;
}

LandlordServer& Tablet::server()
{
    if (!m_server)
        throw Failure("no server is started with --config");
    return *m_server;
}

void Tablet::processEvents()
{
    // Bounded, since a running animation never lets the queue run dry for long.
    for (int round = 0; round < 20; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents))
            break;
    }
    if (m_application && (m_closing || !m_application->window().isVisible()))
        end();
}

bool Tablet::isWorkingOutside() const
{
    const int held = m_server ? m_server->heldRequests() : 0;
    return QThreadPool::globalInstance()->activeThreadCount() > 0
           || (m_platform && m_platform->network.openRequests() > held);
}

void Tablet::settle()
{
    const QDeadlineTimer patience(busyLimit);
    const QDeadlineTimer limit(waitLimit);
    for (;;) {
        // Asked first: a thread reports through an event just before it ends.
        const bool wasWorking = isWorkingOutside();
        processEvents();
        if (!m_application)
            break;
        if (!root().steps.isHeld()) {
            if (limit.hasExpired())
                throw Failure("the step machine does not come to rest");
            root().steps.takeJumps();
            if (!root().steps.isHeld())
                clock.advance(*clock.nextDue() - clock.elapsed());
        } else if (root().Loading->isRunning() && (wasWorking || isWorkingOutside())
                   && !patience.hasExpired()) {
            m_lag += awaitEvent();
        } else {
            if (!isWorkingOutside())
                m_lag = {};
            drawFrame();
            break;
        }
    }
    offscreen::throwQmlWarnings();
}

void Tablet::drawFrame()
{
    // At once, where the window would wait for its next turn.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&m_application->window(), &request);
}

void Tablet::keepPace(Duration most)
{
    m_lag += awaitEvent();
    const Duration span = std::min(m_lag, most);
    m_lag -= span;
    clock.advance(span);
    processEvents();
}

void Tablet::pass(Duration span)
{
    const Duration end = clock.elapsed() + span;
    const QDeadlineTimer limit(waitLimit);
    while (clock.elapsed() < end) {
        if (isWorkingOutside() && !limit.hasExpired()) {
            keepPace(end - clock.elapsed());
        } else {
            // First what a thread reported as it ended, which may start more work or stop a timer.
            processEvents();
            if (!isWorkingOutside() || limit.hasExpired())
                clock.advance(std::min(clock.nextDue().value_or(end), end) - clock.elapsed());
        }
    }
    settle();
}

void Tablet::idle()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    processEvents();
    if (m_application && !root().steps.isHeld())
        settle();
}

void Tablet::finishOutsideWork()
{
    const QDeadlineTimer patience(busyLimit);
    while (isWorkingOutside() && !patience.hasExpired())
        awaitEvent();
}

void Tablet::waitUntil(const QString& what, const std::function<bool()>& condition)
{
    const QDeadlineTimer limit(waitLimit);
    while (!condition()) {
        if (limit.hasExpired()) {
            const QString where =
                m_application
                    ? QString(", at step %1 with dialog %2").arg(value("step"), value("dialog"))
                    : QString();
            throw Failure("waited in vain for " + what + where);
        }
        keepPace(waitLimit);
    }
    settle();
}

void Tablet::waitForBackground()
{
    do {
        waitUntil("the background work", [this] { return !isWorkingOutside(); });
    } while (isWorkingOutside());
    // Then the event loop falls asleep, as it does between two touches, and does first what the
    // application keeps for that moment.
    awaitEvent();
    settle();
}
