/*
 * Keeps the signing key pair in a folder and gathers the bytes of a module or kit that callers
 * then sign. Keys are made on first use and read back from the files, so later runs sign with the
 * same pair.
 */
#include "signer/Signing.h"

#include "platform/Failure.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"

#include <QDir>

namespace signing {

signedModule::KeyPair keysIn(const QString& folder)
{
    const QString secretFile = folder + "/secret.key";
    const QString publicFile = folder + "/public.key";
    if (!files::exists(secretFile)) {
        // The secret key goes last: where it is, the pair is whole.
        const auto keys = signedModule::makeKeyPair();
        files::makeFolder(folder);
        files::replace(publicFile, keys.publicKey.toBase64());
        files::replace(secretFile, keys.secretKey.toBase64(), files::Access::OwnerOnly);
    }
    return {.publicKey = QByteArray::fromBase64(files::read(publicFile)),
            .secretKey = QByteArray::fromBase64(files::read(secretFile))};
}

QByteArray modulePayload(const QString& path)
{
    if (QFileInfo(path).isFile())
        return files::read(path);
    QByteArray script;
    // Sorting by name fixes the order in which the scripts are joined; the line break keeps one
    // script's last line apart from the next one's first.
    for (const QFileInfo& file : QDir(path).entryInfoList({"*.js"}, QDir::Files, QDir::Name))
        script += files::read(file.filePath()) + '\n';
    return script;
}

QByteArray kitPayload(const QString& folder)
{
    archive::Contents pictures;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        pictures[file.fileName()] = files::read(file.filePath());
    // A folder that does not exist lists no files and so ends here too.
    if (pictures.isEmpty())
        throw Failure(QString("There are no pictures in %1").arg(folder));
    return archive::pack(pictures);
}

} // namespace signing
