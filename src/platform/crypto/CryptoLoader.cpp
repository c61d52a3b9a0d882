#include "platform/crypto/CryptoLoader.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QCoreApplication>
#include <QPluginLoader>
#include <QRandomGenerator>

#include <array>

namespace crypto {
namespace {

QByteArray deviceKey(const QString& dataFolder)
{
    const QString path = dataFolder + "/device.key";
    if (!files::exists(path)) {
        std::array<quint32, 8> words;
        QRandomGenerator::system()->generate(words.begin(), words.end());
        files::makeFolder(dataFolder);
        files::replace(path, {reinterpret_cast<const char*>(words.data()), sizeof words},
                       files::Access::OwnerOnly);
    }
    return files::read(path);
}

} // namespace

QString installedModule()
{
    // The build tree has the same shape as an installation. Qt adds the system's file extension.
    return QCoreApplication::applicationDirPath() + "/../lib/quartello/crypto";
}

std::unique_ptr<CryptoModule> load(const QString& moduleFile, const QString& dataFolder)
{
    QPluginLoader loader(moduleFile);
    const auto* plugin = qobject_cast<CryptoPlugin*>(loader.instance());
    if (!plugin)
        throw Failure(QString("cannot load %1: %2").arg(moduleFile, loader.errorString()));
    auto module = plugin->create(deviceKey(dataFolder));
    if (!module)
        throw Failure("the crypto module cannot work with the key in " + dataFolder);
    return module;
}

} // namespace crypto
