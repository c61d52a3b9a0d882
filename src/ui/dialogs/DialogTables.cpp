/*
 * Holds the wording, buttons and traits of the plain dialogs in two tables, one for the main layer
 * and one for the layer nested in it. `DialogLayer::open` takes the first row whose label fits, so
 * a label must be unique within its table; "Close" may stand in both, since each layer searches
 * only its own. Small helpers build the recurring sets of answers. A row without a body, such as
 * "ProtokollFehler", leaves the text to whoever opens it, as `DialogHost::reportProblem` does.
 */
#include "ui/dialogs/DialogTables.h"

namespace {

using Answers = QList<PlainDialogType::Answer>;

// The caption for no comes first, and `role` applies to the yes button alone. question("Behalten",
// "Löschen", Button::Destructive) thus pairs "NEIN" with "Behalten" and "JA" with a destructive
// "Löschen". Swapping the captions would compile and turn the meaning round.
Answers question(const QString& no, const QString& yes, Button::Role role = Button::Primary)
{
    return {{"ButNein", "NEIN", no}, {"ButJa", "JA", yes, role}};
}

// For a dialog with only one way on. It uses the same "JA" as a question, so "UpdateMajor" and
// "Update" agree on the answer for loading although only one of them can be declined.
Answers yesOnly(const QString& caption)
{
    return {{"ButJa", "JA", caption, Button::Primary}};
}

// The button's name can differ, as with "ButSave" in "UpdateNews", "Message" and "ResInfo", but
// "OKAY" stays the same.
Answers okay(const QString& caption, const QString& button = "ButOkay")
{
    return {{button, "OKAY", caption, Button::Primary}};
}

// `DialogHost::interrupt` puts a dialog with this trait aside and shows it again later; one
// without it is closed for good. The "Close" question goes without, so asking it twice replaces
// the first instead of stacking both.
constexpr Dialog::Traits awaited{.awaited = true};
// For "PageSave" and "PageEnd": showing them, or bringing them back, leaves a running loading
// state alone. A question with default traits that interrupts them still stops it.
constexpr Dialog::Traits awaitedWhileLoading{.awaited = true, .stopsLoading = false};

// Makes a row without answers: no button leads on, so the body has to name the way out, which
// `deadEndText` appends. Start-up errors that do offer a button, such as "CryptoFehler", are
// written out in the table instead.
PlainDialogType deadEnd(const QString& label, const QString& icon, const QString& title,
                        const QString& body)
{
    // Designated initializers have to follow the order in which the members are declared, and
    // members left out keep their defaults. The rows below without names depend on that order even
    // more: a member inserted among the first six would shift their values.
    return {
        .label = label, .icon = icon, .title = title, .body = deadEndText(body), .alarming = true};
}

// clang-format off

const PlainDialogType hostTable[] = {
    {"Close", "power_settings_new", "App beenden?",
     "Angefangene Protokolle bleiben erhalten. Was Sie auf der gerade geöffneten Seite eingegeben "
     "haben, wird nicht gespeichert.",
     question("Weiterarbeiten", "Beenden")},

    // Start-up
    deadEnd("ServerFehler", "cloud_off", "Der Server antwortet nicht richtig",
            "Die Daten des Vermieters konnten nicht geladen werden. Bleibt der Fehler bestehen, "
            "wenden Sie sich bitte an Ihre Verwaltung."),
    deadEnd("SinglePinFehler", "lock", "Die PIN wurde abgelehnt",
            "Der Server kennt die PIN dieses Tablets nicht. Bitte lassen Sie die PIN von Ihrer "
            "Verwaltung prüfen."),
    deadEnd("OnlineFehler", "wifi_off", "Keine Internetverbindung",
            "Zum Einrichten braucht das Tablet eine Verbindung zum Server. Bitte verbinden Sie es "
            "mit dem Internet."),
    deadEnd("OnlineFehler2", "cloud_off", "Eine Datei fehlt",
            "Eine benötigte Datei konnte nicht geladen werden und liegt noch nicht auf dem Tablet. "
            "Bitte prüfen Sie die Internetverbindung."),
    {.label = "CryptoFehler", .icon = "lock", .title = "Die App kann nicht starten",
     .body = "Das Modul, das die Zugangsdaten schützt, oder sein Schlüssel ist beschädigt oder "
             "fehlt. Bitte wenden Sie sich an Ihre Verwaltung.",
     .answers = yesOnly("App beenden"), .traits = awaited, .alarming = true},
    {.label = "SpeicherFehler", .icon = "sd_card", .title = "Die App kann nicht starten",
     .body = "Die Daten auf dem Tablet ließen sich nicht lesen oder speichern. Bitte prüfen Sie den "
             "freien Speicher. Bleibt der Fehler bestehen, wenden Sie sich an Ihre Verwaltung.",
     .answers = yesOnly("App beenden"), .traits = awaited, .alarming = true},
    {.label = "NoAdress", .icon = "wifi_off", .title = "Keine Adressliste",
     .body = "Auf dem Tablet liegt noch keine Adressliste. Bitte starten Sie die App einmal mit "
             "Internetverbindung.",
     .answers = yesOnly("App beenden"), .traits = awaited, .alarming = true},
    {"Wartung", "build", "Der Server wird gewartet",
     "Bitte versuchen Sie es später noch einmal.",
     yesOnly("App beenden"), awaited},
    {"ReStart", "sync", "Neue Serveradresse",
     "Der Server ist umgezogen. Die neue Adresse ist gespeichert und gilt nach einem Neustart.",
     yesOnly("Neu starten"), awaited},
    {.label = "UpdateNews", .icon = "new_releases", .title = "Neu in dieser Version",
     .answers = okay("Fortfahren", "ButSave"), .traits = awaited, .bodyName = "NewsTXT"},
    {.label = "Message", .icon = "mail", .title = "Nachricht der Verwaltung",
     .answers = okay("Schließen", "ButSave"), .bodyName = "MessageTXT"},

    // Updates
    {"UpdateMajor", "system_update", "Update erforderlich",
     "Mit dieser Version kann nicht mehr gearbeitet werden. Bitte laden Sie jetzt die neue Version.",
     yesOnly("Update laden"), awaited},
    {"Update", "system_update", "Neue Version verfügbar",
     "Möchten Sie die neue Version der App jetzt laden?",
     question("Überspringen", "Update laden"), awaited},
    {"UpdateProblem", "system_update", "Neue Version verfügbar",
     "Auf dem Tablet gibt es angefangene Protokolle. Am besten schließen Sie diese vor dem Update "
     "ab. Möchten Sie die neue Version trotzdem jetzt laden?",
     question("Überspringen", "Update laden"), awaited},
    {.label = "UpdateError", .icon = "cloud_off", .title = "Das Update wurde nicht geladen",
     .body = "Bitte prüfen Sie die Internetverbindung und den freien Speicher, und versuchen Sie es "
             "nach dem Neustart noch einmal.",
     .answers = okay("Neu starten"), .traits = awaited, .alarming = true},
    {"UpdateExec", "system_update", "Das Update ist geladen",
     "Für die Installation wird die App beendet.",
     yesOnly("Installieren"), awaited},
    {"UploaderUpdateExec", "system_update", "Das Uploader-Update ist geladen",
     "Die neue Version des Uploaders kann jetzt installiert werden.",
     yesOnly("Installieren"), awaited},
    {.label = "UpdateNot", .icon = "error_outline", .title = "Das Update wurde nicht installiert",
     .body = "Die Installation ließ sich nicht starten. Die App startet mit der bisherigen Version "
             "neu. Bitte geben Sie Ihrer Verwaltung Bescheid.",
     .answers = yesOnly("Neu starten"), .traits = awaited, .alarming = true},

    // Selection
    {.label = "AdresseDelete", .icon = "delete", .title = "Adresse löschen?",
     .body = "Die selbst angelegte Adresse wird von diesem Tablet entfernt.",
     .answers = question("Behalten", "Löschen", Button::Destructive), .traits = awaited,
     .alarming = true},
    {.label = "InWorkDelete", .icon = "delete", .title = "Protokoll löschen?",
     .body = "Das angefangene Protokoll wird mit allen Eingaben und Fotos gelöscht. Das lässt sich "
             "nicht rückgängig machen.",
     .answers = question("Behalten", "Löschen", Button::Destructive), .traits = awaited,
     .alarming = true},
    {"DatenFehlen", "edit", "Es fehlen noch Angaben",
     "Bitte füllen Sie noch diese Felder aus:",
     okay("Ergänzen"), awaited},

    // A protocol
    {"PageSave", "check_circle", "Protokoll abschließen?",
     "Das Protokoll wird fertiggestellt und zum Versand bereitgelegt. Danach lässt es sich nicht "
     "mehr ändern.",
     question("Weiter bearbeiten", "Abschließen"), awaitedWhileLoading},
    {.label = "PageEnd", .icon = "delete", .title = "Protokoll verwerfen?",
     .body = "Alle Eingaben und Fotos dieses Protokolls werden gelöscht. Das lässt sich nicht "
             "rückgängig machen.",
     .answers = question("Weiter bearbeiten", "Verwerfen", Button::Destructive),
     .traits = awaitedWhileLoading, .alarming = true},
    {.label = "PDFFailed", .icon = "picture_as_pdf", .title = "Das PDF wurde nicht erstellt",
     .body = "Das PDF-Modul fehlt oder arbeitet nicht richtig. Ihr Protokoll bleibt vollständig "
             "erhalten. Starten Sie die App mit Internetverbindung neu und versuchen Sie es dann "
             "noch einmal.",
     .answers = okay("Fortfahren"), .traits = awaited, .alarming = true},
    {"PDFFehler", "picture_as_pdf", "Das PDF lässt sich nicht anzeigen",
     "Auf diesem Tablet wurde kein Programm für PDF-Dateien gefunden. Sie können das Protokoll "
     "trotzdem abschließen.",
     yesOnly("Schließen")},
    {.label = "ProtokollFehler", .icon = "error_outline", .title = "Das hat nicht geklappt",
     .answers = okay("Schließen"), .traits = awaited, .alarming = true},
    {.label = "ResInfo", .icon = "info", .answers = okay("Schließen", "ButSave"), .traits = awaited,
     .titleName = "TitelResInfo", .bodyName = "TextResInfo", .bodyFormat = Label::Format::Html},
};

// Rows for the questions asked on top of an open menu. None of them sets traits: `DialogHost`
// looks at `awaited` and `stopsLoading` for its own dialog, not for one in the nested layer, so
// setting them here would not make it put the question aside or stop the loading. "Reset" has no
// body, so its opener has to supply any text.
const PlainDialogType nestedTable[] = {
    {.label = "Close", .icon = "power_settings_new", .title = "App beenden?",
     .body = "Angefangene Protokolle bleiben mit allen Eingaben erhalten.",
     .answers = question("Weiterarbeiten", "Beenden"), .answersFirst = true},
    {.label = "Abbruch", .icon = "pause", .title = "Protokoll unterbrechen?",
     .body = "Alle Eingaben werden gespeichert. Sie können das Protokoll später fortsetzen.",
     .answers = question("Weiter bearbeiten", "Unterbrechen"), .answersFirst = true},
    {.label = "Neustart", .icon = "replay", .title = "Protokoll neu beginnen?",
     .body = "Alles, was Sie seit dem letzten Öffnen dieses Protokolls eingegeben haben, geht "
             "verloren.",
     .answers = question("Weiter bearbeiten", "Neu beginnen", Button::Destructive),
     .alarming = true, .answersFirst = true},
    {.label = "Reset", .icon = "delete_forever", .title = "Wirklich zurücksetzen?",
     .answers = question("Abbrechen", "Zurücksetzen", Button::Destructive), .alarming = true},
    {.label = "Passwort", .icon = "lock", .title = "Der Code stimmt nicht",
     .body = "Bitte geben Sie den Administrator-Code in das Feld neben der Schaltfläche ein.",
     .answers = okay("Schließen"), .alarming = true},
    {"UpdateNo", "system_update", "Kein Update",
     "Die App ist aktuell, oder das Tablet war beim Start nicht online.",
     okay("Schließen")},
};

// clang-format on

} // namespace

// The hint becomes a paragraph of its own after a blank line, so `body` should be complete
// sentences. It is also called while the table above is being built, and therefore must not depend
// on other objects set up at program start.
QString deadEndText(const QString& body)
{
    // The window's close button and Escape are this device's BACK key.
    return body
           + "\n\nSchließen Sie das Fenster der App oder drücken Sie die Taste Esc, und "
             "starten Sie die App danach neu.";
}

// A view, not a copy: the array lives until the program ends, so a layer can keep the span for its
// whole life.
std::span<const PlainDialogType> hostDialogs()
{
    return hostTable;
}

// A label found only in the other table makes `open` throw on the nested layer.
std::span<const PlainDialogType> nestedDialogs()
{
    return nestedTable;
}
