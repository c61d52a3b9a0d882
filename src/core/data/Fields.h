/*
 * Pairs names with pointers to row members, so that one loop can fill or store any of these rows.
 * `read` walks such a table and asks its caller for each text, while the database and the
 * uploader's settings walk the same tables to write. The pointers take only QString members, so
 * integer ids are missing here and must be carried separately by whoever needs them.
 */
#pragma once

#include "core/data/Rows.h"

/// The text members of the rows by name, for code that treats all of a row's members alike.
namespace fields {

// For a row r, `r.*member` is the text that belongs to `name`.
template <class Row>
struct Field {
    const char* name;
    QString Row::*member;
};

// These names are used twice: as columns of the local table and, in AddressBook::appendOwn, to
// find the landlord's column numbers.
inline constexpr Field<OwnAddress> ownAddress[] = {
    {"PER_VORNAME", &OwnAddress::PER_VORNAME},   {"PER_NAME1", &OwnAddress::PER_NAME1},
    {"PER_STRASSE", &OwnAddress::PER_STRASSE},   {"PER_PLZORT", &OwnAddress::PER_PLZORT},
    {"PER_ORT", &OwnAddress::PER_ORT},           {"PER_TELEFON", &OwnAddress::PER_TELEFON},
    {"PER_EMAIL", &OwnAddress::PER_EMAIL},       {"KONTONUMMER", &OwnAddress::KONTONUMMER},
    {"BANKLEITZAHL", &OwnAddress::BANKLEITZAHL},
};

// `Idd` can stand here because it is a text in this row, unlike in OwnAddress and InWorkRow.
inline constexpr Field<TemplateRow> templateRow[] = {
    {"Idd", &TemplateRow::Idd},       {"Titel", &TemplateRow::Titel},
    {"Datei", &TemplateRow::Datei},   {"Version", &TemplateRow::Version},
    {"FileId", &TemplateRow::FileId},
};

// LocalDatabase::updateInWork also takes its list of permitted columns from this table, so an
// entry added here becomes writable that way and needs its column in the schema.
inline constexpr Field<InWorkRow> inWorkRow[] = {
    {"ProtokollName", &InWorkRow::ProtokollName},
    {"ProtokollVersion", &InWorkRow::ProtokollVersion},
    {"ProtokollDatei", &InWorkRow::ProtokollDatei},
    {"ProtokollDateiWork", &InWorkRow::ProtokollDateiWork},
    {"PER_VORNAME", &InWorkRow::PER_VORNAME},
    {"PER_NAME1", &InWorkRow::PER_NAME1},
    {"PER_STRASSE", &InWorkRow::PER_STRASSE},
    {"PER_PLZORT", &InWorkRow::PER_PLZORT},
    {"PER_ORT", &InWorkRow::PER_ORT},
    {"Datum", &InWorkRow::Datum},
    {"ProtokollFileId", &InWorkRow::ProtokollFileId},
};

/// The server's answer uses the same names.
inline constexpr Field<Landlord> landlord[] = {
    {"Titel", &Landlord::Titel},
    {"TitelZusatz", &Landlord::TitelZusatz},
    {"Strasse", &Landlord::Strasse},
    {"PLZ", &Landlord::PLZ},
    {"Wohnort", &Landlord::Wohnort},
    {"Telefon", &Landlord::Telefon},
    {"Email", &Landlord::Email},
    {"EmailForm", &Landlord::EmailForm},
    {"KontaktVorname", &Landlord::KontaktVorname},
    {"KontaktNachname", &Landlord::KontaktNachname},
    {"StringTable", &Landlord::StringTable},
};

// LocalDatabase::replaceTab enciphers `Pass` before the row goes through this table, and adds the
// two integer ids itself.
inline constexpr Field<TabRow> tabRow[] = {
    {"VermieterIddName", &TabRow::VermieterIddName},
    {"AmfURL", &TabRow::AmfURL},
    {"UserVorname", &TabRow::UserVorname},
    {"UserNachname", &TabRow::UserNachname},
    {"PassUse", &TabRow::PassUse},
    {"Pass", &TabRow::Pass},
};

/// As the table and the uploader's settings file name and order them.
inline constexpr Field<FtpSettings> ftpSettings[] = {
    {"FtpHost", &FtpSettings::FtpHost},          {"FtpPort", &FtpSettings::FtpPort},
    {"FtpUserFast", &FtpSettings::FtpUserFast},  {"FtpPassFast", &FtpSettings::FtpPassFast},
    {"FtpUserAll", &FtpSettings::FtpUserAll},    {"FtpPassAll", &FtpSettings::FtpPassAll},
    {"FirstStart", &FtpSettings::FtpFirstStart}, {"ReStart", &FtpSettings::FtpReStart},
};

/// A row whose members are what `lookUp` gives for their names.
template <class Row, size_t count, class LookUp>
Row read(const Field<Row> (&fields)[count], LookUp lookUp)
{
    // Members without an entry keep their defaults, such as 0 for an integer id. `lookUp` is
    // called in the order of the table; uploaderConfig::read consumes its file record by record
    // and depends on that.
    Row row;
    for (const auto& [name, member] : fields)
        row.*member = lookUp(name);
    return row;
}

} // namespace fields
