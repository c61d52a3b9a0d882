// Launches a registered tablet with 1,000 addresses and no network, each time in a new process and
// on the system's clock, and then leaves it alone.

#include "bench/support/Bench.h"
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "platform/time/SystemClock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace {

// With this variable set, the program is the tablet that is measured.
constexpr char configVariable[] = "QUARTELLO_BENCH_CONFIG";

void runEventsFor(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

class TimerCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Timer;
        return false;
    }

    int count = 0;
};

/// Prints a line when the address list is drawn, and then one with the wake-ups of five seconds.
void beTheTablet(const QString& config)
{
    SystemClock clock;
    Tablet devices(config);
    Platform platform{devices.settings, clock,          devices.launcher,  devices.location,
                      devices.vibrator, devices.camera, devices.deviceInfo};
    Application application(platform);
    QEventLoop loop;
    QObject::connect(&application.window(), &QQuickWindow::frameSwapped, &loop, [&] {
        if (application.root().steps.label() == "Adresse")
            loop.quit();
    });
    application.window().show();
    application.start();
    loop.exec();
    std::puts("drawn");
    std::fflush(stdout);

    runEventsFor(2s);
    TimerCounter timers;
    qApp->installEventFilter(&timers);
    runEventsFor(5s);
    // One of them ended the wait.
    std::printf("%d\n", timers.count - 1);
}

/// Returns the settings file. The server ends with this function.
QString registerTablet(const QTemporaryDir& home)
{
    Tablet tablet;
    tablet.settings.Documents = home.filePath("documents");
    tablet.settings.Data = home.filePath("data");
    tablet.run("server addresses 1000\nregister");
    const QString config = home.filePath("quartello.ini");
    files::replace(config,
                   "Documents=documents\nData=data\nDomain=" + tablet.settings.Domain.toUtf8());
    return config;
}

QByteArray nextLine(QProcess& process)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead())
            throw Failure("the tablet does not answer: " + process.readAllStandardError());
    }
    return process.readLine().trimmed();
}

} // namespace

void runBenchmark()
{
    if (qEnvironmentVariableIsSet(configVariable))
        return beTheTablet(qEnvironmentVariable(configVariable));

    const QTemporaryDir home;
    qputenv(configVariable, registerTablet(home).toUtf8());
    QList<double> launches;
    QProcess tablet;
    for (int round = 0; round < 9; ++round) {
        tablet.close();
        launches += bench::time([&] {
            tablet.start(QCoreApplication::applicationFilePath(), QStringList());
            nextLine(tablet);
        });
    }
    bench::report("Launch to the address list, offline, 1,000 addresses", bench::median(launches),
                  500, "ms");
    bench::report("Timer wake-ups in five seconds at rest", nextLine(tablet).toInt(), 0, "");
    tablet.waitForFinished();
}
