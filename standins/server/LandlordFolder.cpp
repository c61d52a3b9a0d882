/*
 * Reads accounts, templates and addresses from the folder anew on each call and combines them with
 * what the put methods have stored for this run. What was put wins over what the folder holds. The
 * settings in landlord.ini supply the account keys and the details of templates.
 */
#include "server/LandlordFolder.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "platform/files/PlainName.h"

#include <QDir>

#include <algorithm>

std::optional<ini::Section> LandlordFolder::account(const QString& VermieterIdd,
                                                    const QString& TabIdd) const
{
    const auto all = sections();
    // Going through numbers makes "007" and "7" name the same section; text that is no number
    // counts as 0.
    const QString name = QString("Account %1/%2").arg(VermieterIdd.toInt()).arg(TabIdd.toInt());
    if (!all.contains(name))
        return std::nullopt;
    ini::Section keys = all["General"];
    // Inserted second, so that the account's own keys replace those of "General".
    keys.insert(all[name]);
    return keys;
}

QList<LandlordFolder::Template> LandlordFolder::templates() const
{
    // Keyed by file name, so an added template replaces the folder's file of that name, and a
    // later one an earlier one.
    QMap<QString, Template> byName;
    if (m_ownTemplates) {
        for (const QFileInfo& entry : QDir(file("templates")).entryInfoList({"*.xml"}, QDir::Files))
            byName[entry.fileName()] = {.Datei = entry.fileName(), .path = entry.filePath()};
    }
    for (const Template& added : m_templates)
        byName[added.Datei] = added;

    const auto all = sections();
    QList<Template> templates = byName.values();
    int spareId = 100;
    for (Template& each : templates) {
        const ini::Section keys = all["Template " + each.Datei];
        // The default is worked out for every template, so the number rises even where "Idd" is
        // set: if only the third template lacks an id, it gets 103.
        each.Idd = keys.value("Idd", QString::number(++spareId));
        each.Version = keys.value("Version", "1");
        if (each.Titel.isEmpty())
            each.Titel = keys.value("Titel", each.fileId());
    }
    // Compared as numbers, so 9 comes before 10; templates with equal ids stay in the order of
    // their file names.
    std::ranges::stable_sort(templates, {}, [](const Template& each) { return each.Idd.toInt(); });
    return templates;
}

AddressData LandlordFolder::addresses() const
{
    return m_addresses ? *m_addresses : AddressData::fromTable(files::read(file("addresses.csv")));
}

QString LandlordFolder::kitFolder(const QString& fileId) const
{
    return m_kits.value(fileId, file("kits") / PlainName(fileId));
}

void LandlordFolder::putTemplate(const QString& path, const QString& title)
{
    // fileId() cuts four characters off the name, which relies on this ending.
    if (!path.endsWith(".xml") || !files::exists(path))
        throw Failure(QString("%1 is not a template file").arg(path));
    m_templates << Template{.Titel = title, .Datei = QFileInfo(path).fileName(), .path = path};
}

void LandlordFolder::dropTemplates()
{
    m_ownTemplates = false;
    m_templates.clear();
}

QMap<QString, ini::Section> LandlordFolder::sections() const
{
    return ini::parse(files::read(file("landlord.ini")));
}
