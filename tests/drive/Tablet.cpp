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

/// Runs out when 20 s have passed in which the outside has not moved on: no request has started or
/// ended, no answer has been held back and no thread has started or ended. A slow server or a
/// loaded machine only takes longer; one that has stopped answering fails the line.
class Tablet::Patience
{
public:
    Patience(Tablet& tablet, QString what)
        : m_tablet(tablet)
        , m_what(std::move(what))
        , m_seen(tablet.outside())
    {
    }

    /// Throws once it has run out, naming what was waited for and where the application is.
    void check()
    {
        if (const Outside now = m_tablet.outside(); now != m_seen) {
            m_seen = now;
            m_limit.setRemainingTime(waitLimit);
        }
        if (m_limit.hasExpired())
            throw Failure("waited in vain for " + m_what + m_tablet.whereItIs());
    }

private:
    Tablet& m_tablet;
    QString m_what;
    Outside m_seen;
    QDeadlineTimer m_limit{waitLimit};
};

Tablet::Tablet()
{
    m_server.emplace(sourcePath("demo"), m_home.filePath("server"));
    settings.Documents = m_home.filePath("documents");
    settings.Data = m_home.filePath("data");
    settings.Domain = settings.DomainS = m_server->domain();
    settings.ModuleKey = settings.UpdateKey = m_server->publicKey();
    // For a run of the tests against a server that is slow to answer, as a loaded machine's can
    // be: "3000" sends every answer three seconds late, "3000 once" only the first.
    if (const QString late = qEnvironmentVariable("QUARTELLO_LATE_SERVER"); !late.isEmpty())
        m_server->command("late " + late);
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

Tablet::Outside Tablet::outside() const
{
    const Network* network = m_platform ? &m_platform->network : nullptr;
    return {QThreadPool::globalInstance()->activeThreadCount(),
            network ? network->openRequests() : 0, network ? network->endedRequests() : 0,
            m_server ? m_server->heldRequests() : 0};
}

bool Tablet::isWorkingOutside() const
{
    const Outside now = outside();
    return now.threads > endlessThreads || now.openRequests > now.heldRequests;
}

void Tablet::settle()
{
    // Reset whenever the machine holds: it has come to rest, if only for the outside.
    QDeadlineTimer restless(waitLimit);
    Patience patience(*this, "the network and other threads");
    for (;;) {
        // Asked first: a thread reports through an event just before it ends.
        const bool wasWorking = isWorkingOutside();
        processEvents();
        if (!m_application)
            break;
        if (!root().steps.isHeld()) {
            if (restless.hasExpired())
                throw Failure("the step machine does not come to rest");
            root().steps.takeJumps();
            if (!root().steps.isHeld())
                clock.advance(*clock.nextDue() - clock.elapsed());
            continue;
        }
        restless.setRemainingTime(waitLimit);
        if (root().Loading->isRunning() && (wasWorking || isWorkingOutside())) {
            // However slow the server or the machine: the next line comes when the answer has.
            // A server that is meant to stay silent holds its answers, and they are not waited for.
            patience.check();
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
    Patience patience(*this, "the network and other threads");
    while (clock.elapsed() < end) {
        if (isWorkingOutside()) {
            patience.check();
            keepPace(end - clock.elapsed());
        } else {
            // First what a thread reported as it ended, which may start more work or stop a timer.
            processEvents();
            if (!isWorkingOutside())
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
    Patience patience(*this, "what is being saved or sent");
    while (isWorkingOutside()) {
        patience.check();
        awaitEvent();
    }
}

void Tablet::waitUntil(const QString& what, const std::function<bool()>& condition)
{
    Patience patience(*this, what);
    while (!condition()) {
        patience.check();
        keepPace(waitLimit);
    }
    settle();
}

QString Tablet::whereItIs()
{
    return m_application
               ? QString(", at step %1 with dialog %2").arg(value("step"), value("dialog"))
               : QString();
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
