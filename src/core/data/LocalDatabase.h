#pragma once

#include "core/data/Rows.h"
#include "platform/Database.h"

#include <optional>

class CryptoModule;

/// One account's database, and every statement that the application runs on it. Each operation
/// happens whole or not at all; one that fails throws a Failure. Rows come in the order they came.
class LocalDatabase
{
public:
    /// Creates the file and the tables that are missing.
    void open(const QString& path);
    void close() { m_database.close(); }

    QList<OwnAddress> ownAddresses();
    void addOwnAddress(const OwnAddress& address);
    void removeOwnAddress(int Idd);

    QList<TemplateRow> templates();
    void replaceTemplates(const QList<TemplateRow>& templates);

    QList<InWorkRow> inWork();
    /// Returns the new row's `Idd`. It replaces a row that a vanished file of that name has left.
    int addInWork(const InWorkRow& row);
    /// `column` may come from a document: it fails unless it names a column, in any case.
    /// A write that the disk refuses only leaves the list an old text, and is not worth a failure
    /// that would drop the page's further commands.
    void updateInWork(int Idd, const QString& column, const QString& value);
    void removeInWork(int Idd);
    void removeInWorkByFile(const QString& ProtokollDateiWork);

    /// Nothing before the first online start.
    std::optional<Landlord> landlord();
    void replaceLandlord(int VermieterIdd, const QString& VermieterIddName,
                         const Landlord& landlord);

    // These two take the passwords plain and store them enciphered.
    void replaceTab(TabRow tab, const CryptoModule& Cry);
    void replaceUploader(int VermieterIdd, FtpSettings ftp, const CryptoModule& Cry);

private:
    void insert(const QString& table, const Database::Row& row);
    void replace(const QString& table, const QList<Database::Row>& rows);

    Database m_database;
};
