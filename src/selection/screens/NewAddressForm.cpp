/*
 * One table drives the whole form: the constructor makes an input for each row, and saving walks
 * the same rows to copy each text into its column of the record. A save ends in one of three ways:
 * a notice that lists the missing fields, a notice that storing failed, or a restart with the
 * list's search already set to the new address.
 */
#include "selection/screens/NewAddressForm.h"

#include "core/MainController.h"
#include "platform/store/Store.h"
#include "selection/search/AddressIndex.h"

namespace {

struct Entry {
    FormField::Type field;
    // A pointer to member, so that a single loop can fill every column.
    QString OwnAddress::*column;
    bool required;
};

using enum TextField::Content;

// clang-format off
const Entry entries[] = {
    {{"VornameTXT",     "Vorname *",               3},         &OwnAddress::PER_VORNAME,  true},
    {{"NachnameTXT",    "Nachname *",              3},         &OwnAddress::PER_NAME1,    true},
    {{"StrasseTXT",     "Straße und Hausnummer *", 6},         &OwnAddress::PER_STRASSE,  true},
    {{"PLZTXT",         "PLZ *",                   2, Digits}, &OwnAddress::PER_PLZORT,   true},
    {{"WohnortTXT",     "Ort *",                   4},         &OwnAddress::PER_ORT,      true},
    {{"TelefonTXT",     "Telefon",                 6, Phone},  &OwnAddress::PER_TELEFON,  false},
    {{"EmailTXT",       "E-Mail",                  6, Email},  &OwnAddress::PER_EMAIL,    false},
    {{"KontonummerTXT", "Kontonummer",             3, Digits}, &OwnAddress::KONTONUMMER,  false},
    {{"BLZTXT",         "Bankleitzahl",            3, Digits}, &OwnAddress::BANKLEITZAHL, false},
};
// clang-format on

} // namespace

NewAddressForm::NewAddressForm(View* parent, MainController& root)
    : View(parent)
    , m_root(root)
{
    for (const Entry& entry : entries)
        m_fields.append(new FormField(this, entry.field));
}

void NewAddressForm::NeueAdresseSave()
{
    OwnAddress address;
    QStringList missing;
    for (const Entry& entry : entries) {
        address.*entry.column = find<TextField>(entry.field.name)->text();
        if (entry.required && (address.*entry.column).isEmpty())
            missing << entry.field.caption.chopped(2); // Without the " *" that marks it.
    }
    if (!missing.isEmpty()) {
        // With first name and postcode missing, the body gains the lines "• Vorname" and "• PLZ".
        // Nothing has been stored yet.
        PlainDialog& notice = m_root.AlertSystem->open("DatenFehlen");
        notice.body->setText(notice.body->text() + "\n• " + missing.join("\n• "));
        return;
    }

    m_root.Loading->Run();
    try {
        m_root.DBConnect.addOwnAddress(address);
    } catch (const Failure& failure) {
        trace(failure);
        // This notice also ends the loading state begun above, since its traits leave
        // `stopsLoading` on. The form keeps its input for another try.
        m_root.AlertSystem->reportProblem(
            "Die Adresse konnte nicht gespeichert werden. Bitte prüfen Sie den freien Speicher des "
            "Tablets und versuchen Sie es noch einmal.");
        return;
    }
    // Has to be set before the restart, which is what brings up the list that reads it.
    m_root.LocalMemory().set("SearchStringA",
                             AddressIndex::searchFor(address.PER_NAME1, address.PER_STRASSE));
    m_root.LocalMemory().set("DefaultRBGroup1Value", "3");
    m_root.RestartApp();
}
