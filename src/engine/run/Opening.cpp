/*
 * Fills in the date keys of a protocol's general element and builds the log lines that name its
 * landlord and the protocol itself. The functions keep no state between calls and write no log
 * themselves; the two line builders return their lists to the caller.
 */
#include "engine/run/Opening.h"

#include "core/text/Dates.h"

namespace opening {

void stampDates(Element General, const QDateTime& now)
{
    // Each key is paired with the function that formats it, so a new stamp needs only a new entry.
    static const std::pair<const char*, QString (*)(const QDateTime&)> stamps[] = {
        {"DatumUpdate", dates::GetDatum},       {"DatumKurz", dates::GetDatumKurz},
        {"UhrzeitUpdate", dates::GetUhrzeit},   {"DatumOpen", dates::GetDatum},
        {"UhrzeitOpen", dates::GetUhrzeit},     {"WochenTagName", dates::GetWochenTagName},
        {"WochenTagNr", dates::GetWochenTagNr}, {"MonatName", dates::GetMonatName},
        {"MonatNr", dates::GetMonatNr},         {"MonatTagNr", dates::GetMonatTagNr},
        {"WochenNr", dates::GetWochenNr},       {"TagJahr", dates::GetJahrTagNr},
        {"DatumTag", dates::GetDatumTag},       {"DatumMonat", dates::GetDatumMonat},
        {"DatumJahr", dates::GetDatumJahr},     {"DatumKurzJahr", dates::GetDatumKurzJahr},
        {"Schaltjahr", dates::GetSchaltjahr},
    };
    // All keys come from the one `now`, so date, weekday and time agree even when the opening
    // falls on midnight.
    for (const auto& [key, format] : stamps)
        General.set(key, format(now));
}

QStringList landlordLines(int VermieterIdd, const QString& VermieterIddName,
                          const Landlord& landlord)
{
    // The number needs QString::number, since adding an int to a literal would only move its
    // pointer. 42 gives "VM-IDD: 42". An empty field still gives its label.
    return {"VM-IDD: " + QString::number(VermieterIdd),
            "VM-IDDN: " + VermieterIddName,
            "VM-TI: " + landlord.Titel,
            "VM-TZ: " + landlord.TitelZusatz,
            "VM-S: " + landlord.Strasse,
            "VM-P: " + landlord.PLZ,
            "VM-W: " + landlord.Wohnort,
            "VM-TE: " + landlord.Telefon,
            "VM-E: " + landlord.Email,
            "VM-EF: " + landlord.EmailForm,
            "VM-V: " + landlord.KontaktVorname,
            "VM-N: " + landlord.KontaktNachname};
}

QStringList identityLines(const ProtocolIdentity& identity)
{
    // ProtokollDateiWork is also the value by which the protocol's row in the list of work is
    // found.
    return {"Data-PName : " + identity.ProtokollName,
            "Data-FileID : " + identity.ProtokollFileId,
            "Data-PDatei : " + identity.ProtokollDatei,
            "Data-PDateiID : " + identity.ProtokollDateiId,
            "Data-PDateiWork : " + identity.ProtokollDateiWork,
            "Data-PVersion : " + identity.ProtokollVersion,
            "Data-PDatum : " + identity.ProtokollDatum,
            "Data-PDFFileName : " + identity.PDFFileName};
}

} // namespace opening
