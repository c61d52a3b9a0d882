#include "engine/kit/ResourceKit.h"

#include "platform/Failure.h"
#include "platform/SignedModule.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"

#include <QFileInfo>

namespace {

constexpr qint64 maxKitBytes = 256 << 20;

} // namespace

ResourceKit ResourceKit::load(const QString& path, QByteArrayView publicKey)
{
    return unpack(signedModule::payload(files::read(path), publicKey));
}

ResourceKit ResourceKit::unpack(const QByteArray& payload)
{
    static const QStringList extensions{"png", "jpg", "jpeg", "svg", "gif", "webp"};
    const archive::Contents contents = archive::unpack(payload, maxKitBytes);

    ResourceKit kit;
    for (const auto& [name, bytes] : contents.asKeyValueRange()) {
        if (const QFileInfo entry(name); extensions.contains(entry.suffix().toLower()))
            kit.m_files.insert(entry.completeBaseName(), bytes);
    }
    return kit;
}

std::optional<pictures::Picture> ResourceKit::GetResKitBitmap(const QString& name,
                                                              QSize bound) const
{
    if (!m_files.contains(name))
        return std::nullopt;
    try {
        const pictures::Picture picture = pictures::decode(m_files[name], bound);
        return pictures::Picture{pictures::onWhite(picture.image), picture.fullSize};
    } catch (const Failure& failure) {
        trace(failure);
        return std::nullopt;
    }
}

QSize ResourceKit::pictureSize(const QString& name) const
{
    try {
        return pictures::fullSize(m_files.value(name));
    } catch (const Failure&) {
        return {};
    }
}
