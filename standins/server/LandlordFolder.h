#pragma once

#include "platform/Ini.h"
#include "server/AddressData.h"

#include <optional>

/// The folder of plain files that the server publishes, and what has been put in their place for
/// one run. Files are read at each request, so an edit needs no restart. None is ever changed.
class LandlordFolder
{
public:
    struct Template {
        QString Idd;
        QString Titel;
        QString Datei;
        QString Version;
        QString path;

        QString fileId() const { return Datei.chopped(4); }
    };

    explicit LandlordFolder(const QString& path)
        : m_path(path)
    {
    }

    /// The keys of that account's section over those of "General"; nothing for an unknown account.
    std::optional<ini::Section> account(const QString& VermieterIdd, const QString& TabIdd) const;
    /// In the order of their ids.
    QList<Template> templates() const;
    AddressData addresses() const;
    /// The folder may not exist: not every template has a kit.
    QString kitFolder(const QString& fileId) const;
    QString modulePath() const { return m_module.value_or(m_path + "/pdftools"); }
    QString file(const QString& name) const { return m_path + '/' + name; }

    /// Adds a template, or replaces the one of the same file name.
    void putTemplate(const QString& path, const QString& title);
    /// Leaves only the templates that are put from now on.
    void dropTemplates();
    void putKit(const QString& fileId, const QString& folder) { m_kits[fileId] = folder; }
    void putModule(const QString& path) { m_module = path; }
    void putAddresses(const AddressData& addresses) { m_addresses = addresses; }

private:
    QMap<QString, ini::Section> sections() const;

    QString m_path;
    bool m_ownTemplates = true;
    QList<Template> m_templates;
    QMap<QString, QString> m_kits;
    std::optional<QString> m_module;
    std::optional<AddressData> m_addresses;
};
