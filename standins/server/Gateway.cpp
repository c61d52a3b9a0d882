/*
 * Answers a remote call by name: it looks the operation up in a fixed table, compares the
 * arguments with the account's keys and lets one member function collect the result from the
 * landlord folder. A caller who is turned away gets a map with nothing but "Res". For an accepted
 * one, the values set through force() are laid over the finished result.
 */
#include "server/Gateway.h"

#include "platform/Failure.h"
#include "platform/Zlib.h"
#include "platform/files/Files.h"

// One entry of the table in find(): the function that builds the result, the exact number of
// arguments, and the positions of the credentials that call() compares.
struct Gateway::Operation {
    QVariantMap (Gateway::*result)(const Call&) const;
    int argumentCount;
    /// Where these stand among the arguments, if the call has them.
    std::optional<int> password;
    std::optional<int> pin;
};

namespace {

const QStringList userKeys = {"UserVorname", "UserNachname", "UserEmail", "UserTelefon",
                              "UserSex",     "PassUse",      "Pass"};
const QStringList ftpKeys = {"FtpHost",    "FtpPort",    "FtpUserFast",   "FtpPassFast",
                             "FtpUserAll", "FtpPassAll", "FtpFirstStart", "FtpReStart"};
const QStringList programKeys = {"UploaderPaket", "QuartelloPaket", "AttrUseLeererMieter",
                                 "AttrUseAdressen"};
const QStringList preBasicKeys = {"Wartung",   "AMFURL",     "UpdateMajor", "MultiSwitch",
                                  "LogoTitel", "UpdateNews", "LogoUpdate"};
const QStringList landlordKeys = {"Titel",          "TitelZusatz",     "Strasse",    "PLZ",
                                  "Wohnort",        "Telefon",         "Email",      "EmailForm",
                                  "KontaktVorname", "KontaktNachname", "MessageIdd", "Message"};

// Every listed key ends up in the record, even one that the account does not set.
QVariantMap pick(const ini::Section& account, const QStringList& keys)
{
    QVariantMap record;
    for (const QString& key : keys)
        record[key] = account[key];
    return record;
}

// A dot in the key leads into a nested map: "PRG.LogoTite" sets "LogoTite" in the map under "PRG".
// An invalid value removes the key instead.
void put(QVariantMap& record, const QString& key, const QVariant& value)
{
    if (key.contains('.')) {
        const QString outerKey = key.section('.', 0, 0);
        // toMap() returns a copy, so the changed inner map has to be stored again below. A missing
        // outer key starts as an empty map.
        QVariantMap inner = record[outerKey].toMap();
        put(inner, key.section('.', 1), value);
        record[outerKey] = inner;
    } else if (value.isValid()) {
        record[key] = value;
    } else {
        record.remove(key);
    }
}

} // namespace

const Gateway::Operation& Gateway::find(const QString& operation)
{
    // The table lasts until the program ends, so the returned reference stays valid. Where a
    // position is left out, call() skips that comparison.
    static const std::map<QString, Operation> operations = {
        {"LoadAdmin", {&Gateway::LoadAdmin, 7, 3, 6}},
        {"LoadPreBasic", {&Gateway::LoadPreBasic, 6, {}, 5}},
        {"LoadBasic", {&Gateway::LoadBasic, 6, {}, 5}},
        {"LoadAdressen", {&Gateway::LoadAdressen, 5}},
        {"SendStatus", {&Gateway::SendStatus, 6}},
    };
    if (!operations.contains(operation))
        throw Failure(QString("There is no operation \"%1\"").arg(operation));
    return operations.at(operation);
}

QVariantMap Gateway::call(const QString& operation, const QStringList& arguments,
                          const QString& site)
{
    const Operation& called = find(operation);
    if (arguments.size() != called.argumentCount)
        throw Failure(QString("%1 takes %2 arguments").arg(operation).arg(called.argumentCount));

    // These indexes exist because the count has just been checked and each operation takes at
    // least five arguments.
    const auto account = m_folder.account(arguments[0], arguments[2]);
    const auto differs = [&](std::optional<int> argument, const char* key) {
        return argument && arguments[*argument] != account->value(key);
    };
    // The test for a missing account must come first, since differs() reads through it. A wrong
    // name or password gives "0" even if the pin is wrong too; "2" means that the pin alone did
    // not match.
    if (!account || differs(1, "VermieterIddName") || differs(called.password, "Password"))
        return {{"Res", "0"}};
    if (differs(called.pin, "SinglePin"))
        return {{"Res", "2"}};

    QVariantMap result = (this->*called.result)({*account, arguments, site});
    result["Res"] = "1";
    // Comes after "Res" is set, so a forced value can replace that as well. Callers turned away
    // above have already returned and get no forced values.
    for (const auto& [key, value] : m_forced[operation].asKeyValueRange())
        put(result, key, value);
    return result;
}

void Gateway::force(const QString& operation, const QString& key, const QVariant& value)
{
    // Called for its Failure alone, so that a misspelt operation is reported now instead of having
    // no effect later.
    find(operation);
    m_forced[operation][key] = value;
}

QVariantMap Gateway::LoadAdmin(const Call& call) const
{
    // The user keys stand at the top level here, but the FTP and program keys each in a map of
    // their own; LoadBasic() puts the user and FTP keys side by side in one flat map.
    QVariantMap result = pick(call.account, userKeys);
    result["FTP"] = pick(call.account, ftpKeys);
    result["PRG"] = pick(call.account, programKeys);
    put(result, "PRG.LogoTite", call.account["LogoTitel"]);
    return result;
}

QVariantMap Gateway::LoadPreBasic(const Call& call) const
{
    QVariantMap result = pick(call.account, programKeys + preBasicKeys);
    result["LogoFile"] = call.site + "/logo.svg";
    return result;
}

QVariantMap Gateway::LoadBasic(const Call& call) const
{
    QVariantMap result = pick(call.account, landlordKeys + userKeys + ftpKeys);
    result["Update"] = call.account.value("Update", PROJECT_VERSION);
    result["UpdateUpl"] = call.account["UpdateUpl"] == "1";
    result["StringTable"] = m_folder.addresses().StringTable;
    result["ProtokollPdfTools"] = call.site + "/pdftools.mod";

    int count = 0;
    // The keys of each template end in its position, counted from 0: two templates give
    // ProtokollIdd0 and ProtokollIdd1, and ProtokollAnzahl is 2.
    for (const LandlordFolder::Template& each : m_folder.templates()) {
        const QString i = QString::number(count++);
        const bool hasKit = files::exists(m_folder.kitFolder(each.fileId()));
        result["ProtokollIdd" + i] = each.Idd;
        result["ProtokollTitel" + i] = each.Titel;
        result["ProtokollDatei" + i] = each.Datei;
        result["ProtokollVersion" + i] = each.Version;
        // The address must be filled in before deflating, as the placeholder cannot be found in
        // compressed bytes.
        result["ProtokollDateiDump" + i] =
            zlib::deflate(files::read(each.path).replace("@SERVER@", call.site.toUtf8()));
        result["ProtokollResourceKit" + i] =
            hasKit ? call.site + "/kits/" + each.fileId() + ".res" : "0";
    }
    result["ProtokollAnzahl"] = count;
    return result;
}

QVariantMap Gateway::LoadAdressen(const Call&) const
{
    return {{"Daten", zlib::deflate(m_folder.addresses().records)}};
}

QVariantMap Gateway::SendStatus(const Call& call) const
{
    // simplified() turns line breaks inside the arguments into blanks, so that each report stays
    // on one line.
    files::append(m_reportFile, call.arguments.join(';').simplified().toUtf8() + '\n');
    return {};
}
