/*
 * Fills a Settings from the "General" and "Apps" sections of an INI file. Most values pass through
 * helpers that strip quotes, put in fallbacks and resolve paths; Installer, PdfViewer and Apps are
 * copied as the parser gives them.
 */
#include "platform/Settings.h"

#include "platform/Ini.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString unquoted(const QString& value)
{
    // The size check keeps a lone quote, which both starts and ends the value, from counting as a
    // pair.
    const bool quoted = value.size() > 1 && value.startsWith('"') && value.endsWith('"');
    return quoted ? value.mid(1).chopped(1) : value;
}

} // namespace

QString Settings::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/quartello.ini";
}

Settings Settings::load(const QString& file)
{
    const auto sections = ini::parse(files::exists(file) ? QString(files::read(file)) : QString());
    const ini::Section general = sections["General"];
    const auto text = [&](const char* key, const QString& fallback = {}) {
        const QString value = unquoted(general[key]);
        return value.isEmpty() ? fallback : value;
    };
    const auto path = [&](const char* key, const QString& fallback = {}) {
        const QString value = text(key, fallback);
        // An empty value stays empty; resolved, it would turn into the folder of the INI file.
        return value.isEmpty() ? value
                               : QDir::cleanPath(QFileInfo(file).dir().absoluteFilePath(value));
    };

    Settings settings;
    settings.Documents =
        path("Documents", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    settings.Data = path("Data", QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    settings.Domain = text("Domain", settings.Domain);
    settings.DomainS = text("DomainS", settings.DomainS);
    settings.ModuleKey = QByteArray::fromBase64(text("ModuleKey").toLatin1());
    settings.UpdateKey = QByteArray::fromBase64(text("UpdateKey").toLatin1());
    settings.AdminCode = text("AdminCode");
    // Taken without unquoted(), which would turn a command line such as `"a b" "c"` into `a b"
    // "c`.
    settings.Installer = general["Installer"];
    settings.PdfViewer = general["PdfViewer"];
    settings.Nmea = path("Nmea");
    settings.Apps = sections["Apps"];
    return settings;
}
