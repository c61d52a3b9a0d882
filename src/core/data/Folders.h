/*
 * Derives each path of an account from two stored texts, the documents folder and the account's
 * base in it. With "/d" and "quartello3", work() is "/d/quartello3/work", while protokolle() is
 * "/d/protokolle". The functions only build texts and never touch the disk.
 */
#pragma once

#include "platform/files/PlainName.h"

#include <QStringList>

/// Where one account keeps its files. Join a folder and a name with `/`: `folders.work() / name`.
class Folders
{
public:
    // With an empty base the paths begin at the root, such as "/work", so real folders must be
    // assigned before use.
    Folders() = default;
    /// `AppBasis` is the account's base folder, such as "quartello3".
    Folders(const QString& documents, const PlainName& AppBasis)
        : m_documents(documents)
        , m_base(documents / AppBasis)
    {
    }

    QString base() const { return m_base; }
    QString protocol() const { return m_base + "/protocol"; } ///< The templates.
    QString database() const { return m_base + "/database"; }
    QString work() const { return m_base + "/work"; }
    QString res() const { return m_base + "/res"; }
    QString upload() const { return m_base + "/upload"; }
    QString uploadfast() const { return m_base + "/uploadfast"; }
    QString pdftools() const { return m_base + "/pdftools"; }
    QString pdf() const { return m_base + "/pdf"; }
    QString system() const { return m_base + "/system"; }
    /// The user's copies of the PDFs, shared by all accounts.
    QString protokolle() const { return m_documents + "/protokolle"; }

    // The base stands before the folders inside it. The list also holds protokolle(), which lies
    // outside the base, so whatever is done to all of these folders reaches the PDFs of the other
    // accounts too.
    QStringList all() const
    {
        return {base(),       protocol(), database(), work(),       res(),   upload(),
                uploadfast(), pdftools(), pdf(),      protokolle(), system()};
    }

    QString databaseFile() const { return database() + "/quartello.db"; }
    QString addressCache() const { return database() + "/data.db"; }
    QString pdfModule() const { return pdftools() + "/pdftools.mod"; }
    QString resourceKit(const PlainName& fileId) const { return res() / (fileId + ".res"); }
    QString logo() const { return system() + "/logo.apx"; }
    QString localIni() const { return system() + "/local.ini"; }
    QString uploaderConfig() const { return system() + "/uploader.cfg"; }
    QString appPackage() const { return system() + "/quartello.apk"; }
    QString uploaderPackage() const { return system() + "/sendrino.apk"; }

private:
    QString m_documents;
    QString m_base;
};
