#include "core/menus/DeviceStatus.h"

#include "core/MainController.h"
#include "core/updates/Updates.h"
#include "platform/files/Files.h"

DeviceStatus DeviceStatus::of(const MainController& root)
{
    const Folders folders = root.folders();
    return {.upload = int(files::entries(folders.upload()).size()),
            .uploadfast = int(files::entries(folders.uploadfast()).size()),
            .addressDate = files::modificationDate(folders.addressCache()),
            .Online = root.Online,
            .appUpdate = updates::isDue(root),
            .uploaderUpdate = root.server.UpdateUpl,
            .Version = root.identity.Version};
}

QString DeviceStatus::addressText() const
{
    return addressDate.isValid() ? addressDate.toString("dd.MM.yyyy") : "nicht vorhanden";
}

QString DeviceStatus::updatesText() const
{
    if (!Online)
        return "(unbekannt)";
    if (appUpdate)
        return uploaderUpdate ? "APP+Uploader" : "APP";
    return uploaderUpdate ? "Uploader" : "nein";
}

QString DeviceStatus::StatusString() const
{
    return QStringList{QString::number(upload),
                       QString::number(uploadfast),
                       addressDate.isValid() ? addressDate.toString("ddMMyyyy") : "%",
                       QString::number(Online),
                       QString::number(appUpdate) + QString::number(uploaderUpdate),
                       Version}
        .join('-');
}
