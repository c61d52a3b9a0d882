#include "platform/device/DesktopDeviceInfo.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QLocale>
#include <QNetworkInterface>
#include <QScreen>
#include <QThread>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace {

bool hasTouchScreen()
{
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

QString bytesOfPages(int figure)
{
    return QString::number(qint64(::sysconf(figure)) * ::sysconf(_SC_PAGESIZE));
}

} // namespace

QStringList DesktopDeviceInfo::hardwareAddresses() const
{
    QStringList addresses;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces())
        addresses += interface.hardwareAddress();
    return addresses;
}

QList<DeviceInfo::Figure> DesktopDeviceInfo::capabilities() const
{
    QList<Figure> figures = {
        {"os", QSysInfo::prettyProductName()},
        {"kernel", QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion()},
        {"processor", QSysInfo::currentCpuArchitecture()},
        {"cores", QString::number(QThread::idealThreadCount())},
        {"language", QLocale::system().name()},
        {"runtime", QString("Qt ") + qVersion()},
        {"windowSystem", QGuiApplication::platformName()},
        {"touchScreen", hasTouchScreen() ? "true" : "false"},
    };
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        figures += {
            {"screenWidth", QString::number(screen->size().width())},
            {"screenHeight", QString::number(screen->size().height())},
            {"screenDepth", QString::number(screen->depth())},
            {"screenDpi", QString::number(qRound(screen->physicalDotsPerInch()))},
            {"pixelRatio", QString::number(screen->devicePixelRatio())},
        };
    }
    return figures;
}

QList<DeviceInfo::Figure> DesktopDeviceInfo::memory() const
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return {
        {"total", bytesOfPages(_SC_PHYS_PAGES)},
        {"free", bytesOfPages(_SC_AVPHYS_PAGES)},
        {"peak", QString::number(qint64(usage.ru_maxrss) * 1024)},
    };
}
