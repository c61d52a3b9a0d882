/*
 * Names a new protocol and gathers the values that belong to it. name has to run first, since it
 * finds unused file names and fills the identity that the other functions read. Identity, author
 * and tenant then yield the root fields, the placeholder values and the `InWork` row. The time is
 * handed in, so a caller that passes the same moment to name and placeholderValues gets matching
 * dates.
 */
#include "engine/creation/Creation.h"

#include "core/text/Dates.h"
#include "core/text/Values.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"

namespace creation {
namespace {

// Each placeholder is paired with the function that formats it. All are given the same moment, so
// date and time cannot disagree around midnight.
const std::pair<const char*, QString (*)(const QDateTime&)> datePlaceholders[] = {
    {"ProtokollDatum", dates::GetDatum},
    {"Datum", dates::GetDatum},
    {"Uhrzeit", dates::GetUhrzeit},
    {"DatumUpdate", dates::GetDatum},
    {"DatumKurz", dates::GetDatumKurz},
    {"DATUM_TAG", dates::GetDatumTag},
    {"DATUM_MONAT", dates::GetDatumMonat},
    {"DATUM_KURZJAHR", dates::GetDatumKurzJahr},
    {"TimeStamp", dates::GetDatumTimeStamp},
    {"DATUM_WOCHENTAGNAME", dates::GetWochenTagName},
    {"DATUM_WOCHENTAGNR", dates::GetWochenTagNr},
    {"DATUM_MONATNAME", dates::GetMonatName},
    {"DATUM_MONATNR", dates::GetMonatNr},
    {"DATUM_MONATTAGNR", dates::GetMonatTagNr},
    {"DATUM_TAGJAHR", dates::GetJahrTagNr},
    {"DATUM_WOCHENNR", dates::GetWochenNr},
    {"DATUM_JAHR", dates::GetDatumJahr},
    {"SCHALT_JAHR", dates::GetSchaltjahr},
};

bool isTaken(const ProtocolIdentity& identity, const Folders& folders)
{
    const QString archive = folders.upload() / PlainName(identity.ProtokollFileId + ".zip");
    // One occupied place is enough to refuse the name. The archive in the upload folder counts
    // too, so a new protocol does not share its id with one whose work file is gone but whose
    // archive is still there.
    return std::ranges::any_of(QStringList{identity.workFile(folders), identity.tempFile(folders),
                                           identity.pictureFolder(folders), archive},
                               files::exists);
}

} // namespace

ProtocolIdentity name(const TemplateRow& row, const QString& TabIdd, const QDateTime& now,
                      const Folders& folders)
{
    // Without the extension the work file and the picture folder would have one name.
    if (!row.Datei.contains(".xml"))
        throw Failure(QString("the template \"%1\" is no XML file").arg(row.Datei));

    ProtocolIdentity identity{.ProtokollName = row.Titel,
                              .ProtokollDatei = row.Datei,
                              .ProtokollDateiId = values::withoutXml(row.Datei),
                              .ProtokollVersion = row.Version,
                              .ProtokollDatum = dates::GetDatum(now)};
    // Each round moves the time on by a second until the name is free. Only the mark in the file
    // name follows; `ProtokollDatum` stays that of `now`.
    for (QDateTime time = now;; time = time.addSecs(1)) {
        const QString mark = QString("_%1_%2.").arg(TabIdd, dates::GetTimeStamp(time));
        // The mark replaces the first point and brings its own, so "Form.xml" with the `TabIdd` 7
        // becomes "Form_7_", the time stamp and ".xml". In "A.b.xml" it would stand right after
        // the "A".
        identity.ProtokollDateiWork = values::replaceFirst(row.Datei, ".", mark);
        // The id is taken from the work file name, so it must be set anew in each round before
        // isTaken builds its paths from it.
        identity.ProtokollFileId = values::withoutXml(identity.ProtokollDateiWork);
        if (!isTaken(identity, folders))
            return identity;
    }
}

QList<Field> rootFields(const ProtocolIdentity& identity, const Author& author)
{
    return {{"ProtokollFileId", identity.ProtokollFileId},
            {"ProtokollName", identity.ProtokollName},
            {"ProtokollDatei", identity.ProtokollDatei},
            {"ProtokollDateiId", identity.ProtokollDateiId},
            {"ProtokollDateiWork", identity.ProtokollDateiWork},
            {"ProtokollVersion", identity.ProtokollVersion},
            {"TabIdd", author.TabIdd},
            {"MacAdr", author.MacAdr},
            {"UserVorname", author.UserVorname},
            {"UserNachname", author.UserNachname},
            {"VermieterIdd", author.VermieterIdd},
            {"UserTelefon", author.UserTelefon},
            {"UserSex", author.UserSex}};
}

placeholders::Values placeholderValues(const ProtocolIdentity& identity, const Author& author,
                                       const Tenant& tenant, const QDateTime& now)
{
    placeholders::Values values;
    // The root fields serve as placeholders under the same names. From here on the order matters,
    // because a later assignment replaces an earlier one of the same name.
    for (const auto& [field, value] : rootFields(identity, author))
        values[field] = value;
    for (const QString& column : tenant.columns.TranslateNrStr) {
        // A tenant column must not replace the new protocol's id, but another column that shares a
        // root field's name does replace it. For the empty tenant no column gets an entry; a
        // record that is too short gives empty texts instead.
        if (!tenant.LeerMieter && !column.isEmpty() && column != "ProtokollFileId")
            values[column] = tenant.value(column).value_or("");
    }
    // The dates come after the tenant, so a column called "Datum" cannot displace the current
    // date.
    for (const auto& [placeholder, format] : datePlaceholders)
        values[placeholder] = format(now);
    // "UserName" is the last name alone, the same text as "UserNachname".
    values["UserName"] = author.UserNachname;
    return values;
}

InWorkRow inWorkRow(const ProtocolIdentity& identity, const Tenant& tenant)
{
    // A missing value becomes an empty text, so the row for the empty tenant is complete, with its
    // five PER_ fields empty.
    const auto column = [&](const char* key) { return tenant.value(key).value_or(""); };
    // `Datum` comes from the identity, not from the clock, and so keeps the date on which the
    // protocol was named.
    return {.ProtokollName = identity.ProtokollName,
            .ProtokollVersion = identity.ProtokollVersion,
            .ProtokollDatei = identity.ProtokollDatei,
            .ProtokollDateiWork = identity.ProtokollDateiWork,
            .PER_VORNAME = column("PER_VORNAME"),
            .PER_NAME1 = column("PER_NAME1"),
            .PER_STRASSE = column("PER_STRASSE"),
            .PER_PLZORT = column("PER_PLZORT"),
            .PER_ORT = column("PER_ORT"),
            .Datum = identity.ProtokollDatum,
            .ProtokollFileId = identity.ProtokollFileId};
}

} // namespace creation
