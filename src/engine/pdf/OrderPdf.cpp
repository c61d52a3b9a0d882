/*
 * Gathers what the making of one PDF needs into a PdfOrder that can go to another thread. orderPdf
 * takes the paths, the ids and a snapshot of the document from the open protocol, and publicFields
 * supplies the values that the module's script gets as its root object. tenantOf adds the tenant,
 * looked up in the database by the protocol's work file.
 */
#include "engine/pdf/OrderPdf.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "platform/Platform.h"

namespace {

/// From the list of protocols in work: the chosen tenant is not known after a resumption.
QJsonObject tenantOf(MainController& root, const ProtocolIdentity& protocol)
{
    // The first row with the same work file wins. Without a match the result is an empty object,
    // so the module still finds `Mieter`, but no fields in it.
    for (const InWorkRow& row : root.DBConnect.inWork()) {
        if (row.ProtokollDateiWork == protocol.ProtokollDateiWork) {
            return {{"PER_VORNAME", row.PER_VORNAME},
                    {"PER_NAME1", row.PER_NAME1},
                    {"PER_STRASSE", row.PER_STRASSE},
                    {"PER_PLZORT", row.PER_PLZORT},
                    {"PER_ORT", row.PER_ORT}};
        }
    }
    return {};
}

} // namespace

// Field by field, so that a secret added to the root later does not reach the module by itself.
QJsonObject publicFields(const MainController& root)
{
    const ProtocolState& protocol = root.protocol;
    const Account& account = root.account;
    const Landlord& landlord = root.landlord;
    return {
        {"AppTitel", root.identity.AppTitel},
        {"Version", root.identity.Version},
        {"AppBasisPath", root.identity.AppBasisPath()},

        {"TabIdd", account.TabIdd},
        {"MacAdr", account.MacAdr},
        {"UserVorname", account.UserVorname},
        {"UserNachname", account.UserNachname},
        {"UserEmail", account.UserEmail},
        {"UserTelefon", account.UserTelefon},
        {"UserSex", account.UserSex},

        {"VermieterIdd", account.VermieterIdd},
        {"VermieterIddName", account.VermieterIddName},
        {"VermieterTitel", landlord.Titel},
        {"VermieterTitelZusatz", landlord.TitelZusatz},
        {"VermieterStrasse", landlord.Strasse},
        {"VermieterPLZ", landlord.PLZ},
        {"VermieterWohnort", landlord.Wohnort},
        {"VermieterTelefon", landlord.Telefon},
        {"VermieterEmail", landlord.Email},
        {"VermieterEmailForm", landlord.EmailForm},
        {"VermieterKontaktVorname", landlord.KontaktVorname},
        {"VermieterKontaktNachname", landlord.KontaktNachname},

        {"ProtokollName", protocol.ProtokollName},
        {"ProtokollVersion", protocol.ProtokollVersion},
        {"ProtokollDatum", protocol.ProtokollDatum},
        {"ProtokollDatei", protocol.ProtokollDatei},
        {"ProtokollDateiId", protocol.ProtokollDateiId},
        {"ProtokollDateiWork", protocol.ProtokollDateiWork},
        {"ProtokollFileId", protocol.ProtokollFileId},
        {"PDFFileName", protocol.PDFFileName},
        {"Datum", protocol.Datum},
        {"Uhrzeit", protocol.Uhrzeit},
        {"SendToString", protocol.SendToString},
    };
}

PdfOrder orderPdf(MainController& root)
{
    const Folders folders = root.folders();
    const ProtocolIdentity& protocol = root.protocol;
    // Designated initialisers have to follow the order of the members in PdfOrder. ModuleKey
    // stands beside `root` and not in it, because `root` is turned into text for the script.
    PdfOrder order{
        .moduleFile = folders.pdfModule(),
        .ModuleKey = root.platform.settings.ModuleKey,
        .ProtokollDateiId = protocol.ProtokollDateiId,
        .ProtokollFileId = protocol.ProtokollFileId,
        .root = publicFields(root),
        .document = root.protocol.ProtokollXML.snapshot(),
        .pictureFolder = protocol.pictureFolder(folders),
        .pdfFile = protocol.pdfFile(folders),
        .hyphenator = &root.hyphenator(),
    };
    // Added here and not in publicFields, which has only a const root and makes no database query.
    order.root.insert("Mieter", tenantOf(root, protocol));
    // bind_front keeps its own copy of ResKit, so giving the protocol's member another value later
    // does not change this order. Without a kit the function stays empty, and
    // ScriptWriter::kitPicture tests for that and gives null.
    if (root.protocol.ResKitEnabled)
        order.kitPicture = std::bind_front(&ResourceKit::GetResKitBitmap, root.protocol.ResKit);
    return order;
}
