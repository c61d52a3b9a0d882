/*
 * Starts the desktop program: it reads the settings, builds the platform's devices, and hands them
 * to the Application, whose window and steps then run in Qt's event loop.
 */
#include "app/Application.h"
#include "platform/Platform.h"
#include "platform/device/DesktopCamera.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/DesktopLauncher.h"
#include "platform/device/SystemLocation.h"
#include "platform/files/Files.h"
#include "platform/time/SystemClock.h"

#include <QCommandLineParser>
#include <QGuiApplication>

namespace {

Settings settingsFromCommandLine()
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Records flat handovers on a tablet.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"config", "The settings file.", "file", Settings::defaultFile()});
    // Ends the program by itself after --help, --version or an unknown option, so nothing below
    // runs then.
    parser.process(QCoreApplication::arguments());
    const QString file = parser.value("config");
    // Only a file named by the user must exist. A missing default file goes on to
    // Settings::load().
    if (parser.isSet("config") && !files::exists(file))
        throw Failure("there is no settings file " + file);
    return Settings::load(file);
}

} // namespace

int main(int argc, char* argv[])
try {
    // The command line is read through QCoreApplication::arguments(), which needs this object, and
    // --version prints the version that configureQt() sets. Hence both come first.
    const QGuiApplication qt(argc, argv);
    Application::configureQt();

    const Settings settings = settingsFromCommandLine();
    // The devices stand above `application`, so they are destroyed after it.
    SystemClock clock;
    DesktopLauncher launcher(settings);
    SystemLocation location(settings.Nmea);
    DesktopVibrator vibrator;
    DesktopCamera camera(clock);
    const DesktopDeviceInfo deviceInfo;
    Platform platform{settings, clock, launcher, location, vibrator, camera, deviceInfo};

    Application application(platform);
    // Not quit(): that asks the window, which would take it for the BACK key.
    QObject::connect(&application.root(), &MainController::closed,
                     [] { QCoreApplication::exit(); });
    application.window().showFitted();
    application.start();
    return QGuiApplication::exec();
} catch (const Failure& failure) {
    // By now the locals of main(), the Qt application included, are already destroyed.
    trace(failure);
    return 1;
}
