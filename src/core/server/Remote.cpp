#include "core/server/Remote.h"

#include "core/MainController.h"
#include "core/data/Fields.h"
#include "core/startup/StartupActions.h"
#include "platform/Platform.h"
#include "platform/net/RemoteCall.h"

#include <QRandomGenerator>

QVariantList remote::identification(const MainController& root)
{
    const Account& account = root.account;
    return {account.VermieterIdd, account.VermieterIddName, account.TabIdd,
            hardwareAddress(account), root.identity.Version};
}

QVariant remote::hardwareAddress(const Account& account)
{
    return account.MacAdr.isEmpty() ? QVariant() : account.MacAdr;
}

remote::Res remote::resultOf(const ResultRecord& answer)
{
    const QString res = answer.text("Res");
    if (res == "1")
        return Res::Success;
    return res == "2" ? Res::PinRefused : Res::Refused;
}

void remote::call(MainController& root, const QString& operation, Pin pin,
                  std::function<void(const ResultRecord&)> done)
{
    root.steps.hold();
    auto* call = new RemoteCall(root.platform.network, root.steps.owner());
    listen(call, &RemoteCall::answered, call, [&root, pin, done](const ResultRecord& answer) {
        const Res res = resultOf(answer);
        if (res == Res::Success)
            startup::runOrGiveUp(root, [&] { done(answer); });
        else if (res == Res::PinRefused && pin == Pin::Sent)
            root.AlertSystem->open("SinglePinFehler");
        else
            root.AlertSystem->open("ServerFehler");
    });
    listen(call, &RemoteCall::faulted, call, [&root](const QString& reason) {
        trace(Failure(reason));
        root.AlertSystem->open("ServerFehler");
    });

    QVariantList arguments = identification(root);
    if (pin == Pin::Sent)
        arguments += root.account.SinglePin;
    call->start(root.account.AmfURL, operation, arguments);
}

MyURLLoader& remote::loader(MainController& root, std::function<void(const QByteArray&)> done,
                            const std::function<void()>& failed)
{
    root.steps.hold();
    auto* loader = new MyURLLoader(root.platform.network, root.steps.owner());
    loader->setSilenceLimit(MyURLLoader::usualSilenceLimit);
    listen(loader, &MyURLLoader::completed, loader, std::move(done));
    listen(loader, &MyURLLoader::failed, loader, [failed](const QString& reason) {
        trace(Failure(reason));
        failed();
    });
    return *loader;
}

FtpSettings remote::ftpSettings(const ResultRecord& record)
{
    // Unlike the table and the file, the server begins all eight names with "Ftp".
    return fields::read(fields::ftpSettings, [&](const QString& name) {
        return record.text(name.startsWith("Ftp") ? name : "Ftp" + name);
    });
}

QString remote::cacheBreaker()
{
    return QString::number(QRandomGenerator::global()->generateDouble(), 'f', 10);
}
