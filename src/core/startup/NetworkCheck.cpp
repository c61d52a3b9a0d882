#include "core/startup/NetworkCheck.h"

#include "core/MainController.h"
#include "core/server/Remote.h"
#include "platform/Platform.h"
#include "platform/net/MyURLLoader.h"

namespace {

constexpr Duration timeLimit = 13s;

// Loopback and placeholder addresses have a zero among their first three octets.
bool identifiesDevice(const QString& address)
{
    return !address.isEmpty() && address.mid(0, 2) != "00" && address.mid(3, 2) != "00"
           && address.mid(6, 2) != "00";
}

} // namespace

void NetworkCheck::run()
{
    m_root.setStatus("Network Check");
    m_root.steps.hold();
    findMacAdr();

    QObject* owner = m_root.steps.owner();
    auto* TimeOut = new Timer(m_root.clock(), owner);
    auto* loader = new MyURLLoader(m_root.platform.network, owner);
    const auto decide = [this, TimeOut, loader](bool online) {
        TimeOut->stop();
        loader->close();
        m_root.Online = online;
        m_root.LED->setOnline(online);
        m_root.steps.jumpAndRun("System");
    };
    listen(loader, &MyURLLoader::completed, owner,
           [decide](const QByteArray& answer) { decide(answer == "111"); });
    listen(loader, &MyURLLoader::failed, owner, [decide] { decide(false); });
    listen(TimeOut, &Timer::timeout, owner, [decide] { decide(false); });

    TimeOut->startOnce(timeLimit);
    loader->get("http://" + m_root.platform.settings.Domain + "/netcheck.php?"
                + remote::cacheBreaker());
}

void NetworkCheck::findMacAdr()
{
    for (const QString& address : m_root.platform.deviceInfo.hardwareAddresses()) {
        if (identifiesDevice(address))
            m_root.account.MacAdr = address;
    }
}
