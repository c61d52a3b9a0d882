/*
 * Lists the person forms, each joined from shared groups of fields, and builds a page from one of
 * them with a form field for each entry.
 */
#include "pages/person/PersonPage.h"

std::span<const PersonPage::Type> PersonPage::types()
{
    using enum TextField::Content;
    using Fields = QList<FormField::Type>;
    // clang-format off
    static const Fields address{
        {"VornameTXT", "Vorname", 3}, {"NachnameTXT", "Nachname", 3},
        {"StrasseTXT", "Straße und Hausnummer"},
        {"PLZTXT", "PLZ", 2, Digits}, {"WohnortTXT", "Ort", 4}};
    static const Fields phone{{"TelefonTXT", "Telefon", 6, Phone}};
    static const Fields email{{"EmailTXT", "E-Mail", 6, Email}};
    static const Fields account{
        {"KontonummerTXT", "Kontonummer", 3, Digits}, {"BankleitzahlTXT", "Bankleitzahl", 3, Digits}};
    // Both codes can contain letters, so Digits, which serves the account group, would not fit
    // here.
    static const Fields iban{{"IBANTXT", "IBAN", 4, Verbatim}, {"SWIFTTXT", "BIC (SWIFT)", 2, Verbatim}};

    // The order of the sum is the order of the fields: type 21 begins with the e-mail field, type
    // 9 ends with it.
    static const Type table[] = {
        // typ  fields                     rows  asksForDelivery
        {    9, address + phone + email,      0, false },
        {   21, email + address,              0, true  },
        {   26, address + phone + account,    4, false },
        {  101, address + phone + iban,       4, false },
    };
    // clang-format on
    return table;
}

// Types 9 and 21 have no remark rows. Desc is null except for type 21, so check it before use.
PersonPage::PersonPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , rows(addNumbered<RemarkRow>("Z%1", type.rows))
    , Desc(type.asksForDelivery ? add<Label>("Desc", Label::Format::Html) : nullptr)
{
    for (const FormField::Type& field : type.fields)
        fields.append(new FormField(this, field));
}
