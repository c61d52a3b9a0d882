/*
 * Stores the uploader's settings as records with a length in front. Both directions walk
 * fields::ftpSettings, so renaming or reordering its entries makes existing files unreadable.
 */
#include "core/data/UploaderConfig.h"

#include "core/data/Fields.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QtEndian>

void uploaderConfig::write(const QString& path, const FtpSettings& ftp)
{
    QByteArray bytes;
    for (const auto& [name, member] : fields::ftpSettings) {
        const QByteArray record = name + ('=' + (ftp.*member).toUtf8()) + '\n';
        // The length must fit into two bytes.
        if (record.size() > 0xFFFF)
            throw Failure(QString("%1 is too long for %2").arg(name, path));
        // A record of 300 bytes gets the bytes 1 and 44, as 300 is 1 * 256 + 44.
        bytes.append(char(record.size() >> 8)).append(char(record.size())).append(record);
    }
    files::replace(path, bytes, files::Access::OwnerOnly);
}

FtpSettings uploaderConfig::read(const QString& path)
{
    QByteArray rest = files::read(path);
    return fields::read(fields::ftpSettings, [&](const QByteArray& name) {
        // With fewer than two bytes left the size is 0, and the empty record then fails the check
        // below.
        const qsizetype size = rest.size() < 2 ? 0 : qFromBigEndian<quint16>(rest.constData());
        const QByteArray record = rest.mid(2, size);
        if (record.size() != size || !record.startsWith(name + '=') || !record.endsWith('\n'))
            throw Failure(QString("%1 lacks %2").arg(path, name));
        rest.remove(0, 2 + size);
        return QString::fromUtf8(record.sliced(name.size() + 1).chopped(1));
    });
}
