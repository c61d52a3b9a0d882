/*
 * Maps the application's rows to SQL tables. Writing goes through columnsOf, which turns a row
 * into named columns, and then through `insert` or `replace`; reading goes through `select`, which
 * builds rows from the same field tables. The schema is written out separately, so a new member
 * needs its entry in both places. `open` must come first, as it creates the tables that the other
 * operations expect.
 */
#include "core/data/LocalDatabase.h"

#include "core/data/Fields.h"
#include "platform/Failure.h"
#include "platform/crypto/CryptoModule.h"

namespace {

// Gives one definition for each name between blanks: "Titel Datei" becomes "Titel TEXT NOT NULL
// DEFAULT '', Datei TEXT NOT NULL DEFAULT ''". Thanks to the default an insert may leave columns
// out.
QString texts(const QString& names)
{
    QStringList columns;
    for (const QString& name : names.split(' '))
        columns += name + " TEXT NOT NULL DEFAULT ''";
    return columns.join(", ");
}

/// Each table's name and columns.
QList<std::pair<QString, QStringList>> schema()
{
    const QString key = "Idd INTEGER PRIMARY KEY AUTOINCREMENT";
    const QString int0 = " INTEGER NOT NULL DEFAULT '0'";
    const QString tenant = texts("PER_VORNAME PER_NAME1 PER_STRASSE PER_PLZORT PER_ORT");
    return {
        {"Adressen",
         {key, tenant, texts("PER_TELEFON PER_EMAIL KONTONUMMER BANKLEITZAHL Datum"),
          "Timestamp TEXT NOT NULL DEFAULT '0'"}},
        {"Protokolle", {"Idd INTEGER", texts("Titel Datei Version FileId")}},
        {"InWork",
         {key, texts("ProtokollName ProtokollVersion ProtokollDatei ProtokollDateiWork"), tenant,
          texts("Datum ProtokollFileId")}},
        {"Vermieter",
         {"Idd INTEGER", texts("IddName Titel TitelZusatz Strasse PLZ Wohnort Telefon Email"),
          texts("EmailForm KontaktVorname KontaktNachname StringTable")}},
        {"Tab",
         {key, "VermieterIdd" + int0, texts("VermieterIddName"), "TabIdd" + int0,
          texts("AmfURL UserVorname UserNachname PassUse Pass")}},
        {"Uploader",
         {key, "VermieterIdd" + int0, texts("FtpHost FtpPort FtpUserFast FtpPassFast"),
          texts("FtpUserAll FtpPassAll FirstStart ReStart")}},
    };
}

/// Adds the members of `row` to `columns`.
template <class Row>
Database::Row columnsOf(const Row& row, const auto& fields, Database::Row columns = {})
{
    // Starts from what the caller passes in `columns`, usually the ids that the field tables
    // cannot hold.
    for (const auto& [name, member] : fields)
        columns.insert(name, row.*member);
    return columns;
}

// Reads a whole table into rows. `fields` decides which columns are taken over, so others, such as
// "Datum" in "Adressen", are read but dropped.
template <class Row>
QList<Row> select(Database& database, const QString& table, const auto& fields)
{
    QList<Row> rows;
    for (const Database::Row& columns : database.execute("SELECT * FROM " + table)) {
        rows += fields::read(fields, [&](const char* name) { return columns[name]; });
        // An integer `Idd` is not in the field tables and is filled in here. TemplateRow has a
        // text `Idd` that its table covers, and Landlord has none, so both skip this at compile
        // time.
        if constexpr (requires { requires std::same_as<decltype(Row::Idd), int>; })
            rows.last().Idd = columns["Idd"].toInt();
    }
    return rows;
}

} // namespace

void LocalDatabase::open(const QString& path)
{
    m_database.open(path);
    m_database.transaction([this] {
        for (const auto& [table, columns] : schema()) {
            // An existing table is left as it is: a column added to the schema does not reach a
            // database that already has the table.
            m_database.execute(
                QString("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(table, columns.join(", ")));
        }
    });
}

QList<OwnAddress> LocalDatabase::ownAddresses()
{
    return select<OwnAddress>(m_database, "Adressen", fields::ownAddress);
}

void LocalDatabase::addOwnAddress(const OwnAddress& address)
{
    // `Idd` is left out, so the database assigns it and the value in `address` has no effect.
    insert("Adressen", columnsOf(address, fields::ownAddress));
}

void LocalDatabase::removeOwnAddress(int Idd)
{
    m_database.execute("DELETE FROM Adressen WHERE Idd = ?", {QString::number(Idd)});
}

QList<TemplateRow> LocalDatabase::templates()
{
    return select<TemplateRow>(m_database, "Protokolle", fields::templateRow);
}

void LocalDatabase::replaceTemplates(const QList<TemplateRow>& templates)
{
    QList<Database::Row> rows;
    for (const TemplateRow& row : templates)
        rows += columnsOf(row, fields::templateRow);
    replace("Protokolle", rows);
}

QList<InWorkRow> LocalDatabase::inWork()
{
    return select<InWorkRow>(m_database, "InWork", fields::inWorkRow);
}

int LocalDatabase::addInWork(const InWorkRow& row)
{
    // Removal and insertion share a transaction, so that a failed insert does not cost the old
    // row.
    m_database.transaction([&] {
        removeInWorkByFile(row.ProtokollDateiWork);
        insert("InWork", columnsOf(row, fields::inWorkRow));
    });
    // The database remembers this id for the connection, so no other insert may come between the
    // transaction and this query.
    return m_database.execute("SELECT last_insert_rowid() AS Idd").first()["Idd"].toInt();
}

void LocalDatabase::updateInWork(int Idd, const QString& column, const QString& value)
{
    // A column name cannot be bound to a "?", so the statement is built with the spelling found in
    // this list and not with `column` itself: "datum" finds "Datum". `Idd` is added by hand, as
    // the field table lacks it.
    const QStringList known = columnsOf(InWorkRow(), fields::inWorkRow, {{"Idd", {}}}).keys();
    const auto match = std::ranges::find_if(
        known, [&](const QString& name) { return name.compare(column, Qt::CaseInsensitive) == 0; });
    if (match == known.end())
        throw Failure(QString("InWork has no column \"%1\"").arg(column));
    try {
        m_database.execute("UPDATE InWork SET " + *match + " = ? WHERE Idd = ?",
                           {value, QString::number(Idd)});
    } catch (const Failure& failure) {
        // Only the key can refuse a value. Any other failure is the disk's, not the command's.
        if (*match == "Idd")
            throw;
        trace(failure);
    }
}

void LocalDatabase::removeInWork(int Idd)
{
    m_database.execute("DELETE FROM InWork WHERE Idd = ?", {QString::number(Idd)});
}

void LocalDatabase::removeInWorkByFile(const QString& ProtokollDateiWork)
{
    m_database.execute("DELETE FROM InWork WHERE ProtokollDateiWork = ?", {ProtokollDateiWork});
}

std::optional<Landlord> LocalDatabase::landlord()
{
    const auto rows = select<Landlord>(m_database, "Vermieter", fields::landlord);
    // replaceLandlord leaves exactly one row, so the first is the current one.
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void LocalDatabase::replaceLandlord(int VermieterIdd, const QString& VermieterIddName,
                                    const Landlord& landlord)
{
    // `IddName` is only stored; landlord() does not return it.
    const Database::Row ids = {{"Idd", QString::number(VermieterIdd)},
                               {"IddName", VermieterIddName}};
    replace("Vermieter", {columnsOf(landlord, fields::landlord, ids)});
}

// `tab` is taken by value, so enciphering its password leaves the caller's copy plain.
void LocalDatabase::replaceTab(TabRow tab, const CryptoModule& Cry)
{
    tab.Pass = Cry.enCrypt(tab.Pass);
    const Database::Row ids = {{"VermieterIdd", QString::number(tab.VermieterIdd)},
                               {"TabIdd", QString::number(tab.TabIdd)}};
    replace("Tab", {columnsOf(tab, fields::tabRow, ids)});
}

void LocalDatabase::replaceUploader(int VermieterIdd, FtpSettings ftp, const CryptoModule& Cry)
{
    // Both passwords are enciphered in the local copy; host, port and user names are stored as
    // they are.
    ftp.FtpPassFast = Cry.enCrypt(ftp.FtpPassFast);
    ftp.FtpPassAll = Cry.enCrypt(ftp.FtpPassAll);
    const Database::Row ids = {{"VermieterIdd", QString::number(VermieterIdd)}};
    replace("Uploader", {columnsOf(ftp, fields::ftpSettings, ids)});
}

void LocalDatabase::insert(const QString& table, const Database::Row& row)
{
    // One "?" for each value, so three columns give "?, ?, ?". The values meet their columns only
    // because keys() and values() run in the same order.
    const QStringList marks(row.size(), "?");
    m_database.execute(QString("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, row.keys().join(", "), marks.join(", ")),
                       row.values());
}

void LocalDatabase::replace(const QString& table, const QList<Database::Row>& rows)
{
    // Emptying and refilling are one transaction, so a failed insert brings the old rows back. An
    // empty list just empties the table.
    m_database.transaction([&] {
        m_database.execute("DELETE FROM " + table);
        for (const Database::Row& row : rows)
            insert(table, row);
    });
}
