#include "core/server/RegistrationForm.h"

#include "core/MainController.h"
#include "core/data/UploaderConfig.h"
#include "core/server/Remote.h"
#include "core/startup/AccountStore.h"
#include "core/startup/StartupActions.h"
#include "platform/Platform.h"
#include "platform/files/Files.h"
#include "platform/net/RemoteCall.h"
#include "ui/dialogs/DialogTables.h"

namespace {

using enum TextField::Content;

// In the order of Entries.
const FormField::Type fieldTable[] = {
    {"VermieterIddTXT", "Vermieter-Nummer", 2, Digits},
    {"VermieterIddNameTXT", "Kontoname des Vermieters", 4, Verbatim},
    {"TabIddTXT", "Tablet-Nummer", 2, Digits},
    {"PassTXT", "Passwort für die Einrichtung", 4, Secret},
    {"AmfURLTXT", "Serveradresse", 6, Url},
    {"SinglePinTXT", "PIN (falls vergeben)", 2, Secret},
};

} // namespace

RegistrationForm::RegistrationForm(View* parent, MainController& root)
    : View(parent)
    , m_root(root)
    , m_call(new RemoteCall(root.platform.network, this))
{
    for (const FormField::Type& type : fieldTable)
        m_fields.append(new FormField(this, type));
    listen(m_call, &RemoteCall::answered, this,
           [this](const ResultRecord& answer) { AdminSaveDone(answer); });
    connect(m_call, &RemoteCall::faulted, this, &RegistrationForm::AdminSaveError);

    root.steps.hold();
    root.MenuBar->SetMenu({}, "RELOAD", "MENU", "SAVE");
    root.onMenu([this](const QString& word) { Menu25(word); });
    root.StatusBar->setVisible(false);
    root.Loading->Stop();
    if (!root.Online)
        root.AlertSystem->open("OnlineFehler");
}

void RegistrationForm::Menu25(const QString& word)
{
    if (word == "RELOAD")
        m_root.RestartApp();
    else if (word == "SAVE")
        AdminSave();
    else if (word == "MENU")
        m_root.setStatus("Das Menü steht nach der Einrichtung bereit.");
}

void RegistrationForm::AdminSave()
{
    QStringList texts;
    for (const FormField* field : std::as_const(m_fields))
        texts += field->text();
    // Only the last one, the PIN, may stay empty.
    if (texts.first(texts.size() - 1).contains(QString()))
        return;

    m_sent = {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
    m_root.StatusBar->setVisible(false);
    m_root.Loading->Run();
    m_call->start(m_sent.AmfURL, "app.LoadAdmin",
                  {m_sent.VermieterIdd, m_sent.VermieterIddName, m_sent.TabIdd, m_sent.Pass,
                   remote::hardwareAddress(m_root.account), m_root.identity.Version,
                   m_sent.SinglePin});
}

void RegistrationForm::AdminSaveDone(const ResultRecord& answer)
{
    const remote::Res res = remote::resultOf(answer);
    if (res == remote::Res::PinRefused) {
        m_root.AlertSystem->open("SinglePinFehler");
        return;
    }
    m_root.MenuBar->SetMenu();
    if (res == remote::Res::Refused) {
        PlainDialog& notice = m_root.AlertSystem->open("ServerFehler");
        notice.title->setText("Die Anmeldung wurde abgelehnt");
        notice.body->setText(deadEndText(
            "Der Server kennt dieses Konto nicht, oder das Passwort stimmt nicht. Bitte prüfen Sie "
            "Vermieter-Nummer, Kontoname, Tablet-Nummer und Passwort, und geben Sie sie nach dem "
            "Neustart noch einmal ein."));
        return;
    }
    startup::runOrGiveUp(m_root, [&] {
        files::remove(m_root.folders().addressCache());
        storeAccount(answer);
        m_root.server.ftp = remote::ftpSettings(answer.record("FTP"));
        uploaderConfig::write(m_root.folders().uploaderConfig(), m_root.server.ftp);
        const Account& account = m_root.account;
        m_root.DBConnect.replaceTab({account.VermieterIdd, account.VermieterIddName, account.TabIdd,
                                     account.AmfURL, account.UserVorname, account.UserNachname,
                                     account.PassUse, account.Pass},
                                    *m_root.Cry);
        // The server has answered, whatever the start-up's check found: without this a form
        // first shown offline would skip the server's basics and find nothing stored.
        m_root.Online = true;
        m_root.LED->setOnline(true);
        m_root.steps.jumpAndHold("PreBasics");
    });
}

void RegistrationForm::AdminSaveError(const QString& reason)
{
    trace(Failure(reason));
    m_root.Loading->Stop();
    m_root.setStatus(m_call->refusedCertificate()
                         ? "Der Server wurde erreicht, aber sein Zertifikat wird nicht anerkannt. "
                           "Bitte prüfen Sie die Serveradresse, oder fragen Sie Ihre Verwaltung."
                         : "Der Server wurde nicht erreicht. Bitte prüfen Sie die Serveradresse.");
}

void RegistrationForm::storeAccount(const ResultRecord& answer)
{
    AccountStore account(m_root);
    account.setSecret("VermieterIdd", m_sent.VermieterIdd);
    account.setSecret("VermieterIddName", m_sent.VermieterIddName);
    account.setSecret("AmfURL", m_sent.AmfURL);
    account.setPin(m_sent.SinglePin);
    account.takeUser(answer);
    account.takeProgram(answer.record("PRG"));

    Store& store = m_root.LocalMemory();
    store.set("EnCrypted", "1");
    store.set("TabIdd", m_sent.TabIdd);
    store.set("MacAdr", m_root.account.MacAdr);
    store.set("AppTitel", answer.record("PRG").text("LogoTite"));
    for (const char* key : {"SearchStringA", "SearchStringP", "SearchStringI"})
        store.set(key, {});
    store.set("DefaultRBGroup1Value", "1");
    store.set("NeuAlt", "1");
    store.flush();

    account.restore();
    account.restoreSwitches();
}
