#include "core/startup/AccountStore.h"

#include "core/MainController.h"
#include "core/data/Fields.h"
#include "core/text/Values.h"
#include "platform/amf/ResultRecord.h"
#include "platform/store/Store.h"

namespace {

constexpr fields::Field<Account> userFields[] = {
    {"UserVorname", &Account::UserVorname},
    {"UserNachname", &Account::UserNachname},
    {"UserEmail", &Account::UserEmail},
    {"UserTelefon", &Account::UserTelefon},
    {"UserSex", &Account::UserSex},
    {"PassUse", &Account::PassUse},
    {"Pass", &Account::Pass},
};

} // namespace

AccountStore::AccountStore(MainController& root)
    : m_root(root)
    , m_store(root.LocalMemory())
{
}

QString AccountStore::secret(const QString& key) const
{
    return m_root.Cry->deCrypt(m_store.text(key));
}

void AccountStore::setSecret(const QString& key, const QString& text)
{
    m_store.set(key, m_root.Cry->enCrypt(text));
}

void AccountStore::setPin(const QString& pin)
{
    // An empty PIN stays empty, so a stored one that deciphers to nothing can only be plain.
    m_store.set("SinglePin", pin.isEmpty() ? pin : m_root.Cry->enCrypt(pin));
}

void AccountStore::migrate()
{
    if (!m_store.text("AmfURL").isEmpty() && m_store.text("EnCrypted") != "1") {
        for (const char* key : {"VermieterIdd", "VermieterIddName", "AmfURL"})
            setSecret(key, m_store.text(key));
        for (const auto& field : userFields)
            setSecret(field.name, m_store.text(field.name));
        m_store.set("EnCrypted", "1");
    }
    if (isRegistered() && secret("SinglePin").isEmpty())
        setPin(m_store.text("SinglePin"));
}

bool AccountStore::isRegistered() const
{
    // Deciphered, so that a tablet that has lost its key can be registered again.
    return !secret("VermieterIdd").isEmpty() && !secret("VermieterIddName").isEmpty();
}

void AccountStore::restore()
{
    Account& account = m_root.account;
    account.VermieterIdd = secret("VermieterIdd").toInt();
    account.VermieterIddName = secret("VermieterIddName");
    account.TabIdd = m_store.text("TabIdd").toInt();
    account.AmfURL = secret("AmfURL");
    account.SinglePin = secret("SinglePin");
    restoreUser();

    SelectionState& selection = m_root.selection;
    selection.SearchStringA = m_store.text("SearchStringA");
    selection.SearchStringP = m_store.text("SearchStringP");
    selection.SearchStringI = m_store.text("SearchStringI");
    selection.DefaultRBGroup1Value = m_store.text("DefaultRBGroup1Value").toInt();
}

void AccountStore::restoreUser()
{
    for (const auto& [key, member] : userFields)
        m_root.account.*member = secret(key);
}

void AccountStore::restoreSwitches()
{
    m_root.server.UseAdressen = values::StrBool(m_store.text("UseAdressen"));
    m_root.server.UseLeererMieter = values::StrBool(m_store.text("UseLeererMieter"));
}

void AccountStore::takeUser(const ResultRecord& answer)
{
    for (const auto& field : userFields)
        setSecret(field.name, answer.text(field.name));
    restoreUser();
}

void AccountStore::takeProgram(const ResultRecord& answer)
{
    for (const char* key : {"UploaderPaket", "QuartelloPaket"})
        setSecret(key, answer.text(key));
    ServerSettings& server = m_root.server;
    takeSwitch("UseLeererMieter", server.UseLeererMieter, answer.text("AttrUseLeererMieter"), "1");
    // The server means this one the other way round.
    takeSwitch("UseAdressen", server.UseAdressen, answer.text("AttrUseAdressen"), "0");
}

void AccountStore::takeSwitch(const QString& key, bool& field, const QString& value,
                              const QString& on)
{
    if (value != "0" && value != "1")
        return;
    field = value == on;
    m_store.set(key, field ? "true" : "false");
}
