#include "core/startup/Startup.h"

#include "core/MainController.h"
#include "core/accounts/MultiSwitch.h"
#include "core/data/LocalIni.h"
#include "core/startup/AccountStore.h"
#include "core/startup/StartupActions.h"
#include "platform/Platform.h"
#include "platform/crypto/CryptoLoader.h"
#include "platform/files/Files.h"

#include <QCoreApplication>

void Startup::Start()
{
    m_root.setStatus("System StartUp");
    m_root.Loading->Run();
    m_root.NumericKey->endEditing();
    m_root.MenuBar->SetMenu();
    m_root.MenuBar->MenuWork = true;
    m_root.Logo->BalkenStep->setVisible(false);

    m_root.server = {.Update = m_root.server.Update};
    m_root.selection = {};
    m_root.ShowUpdateNews = false;
    m_root.Online = true;
    m_root.LocalIni.clear();
    m_root.LOG.LOGMem.clear();
    m_root.DBConnect.close();
    m_root.steps.runOn();
    if (!m_root.JumpStart)
        chooseAccount();
}

void Startup::chooseAccount()
{
    m_root.identity = {.Version = QCoreApplication::applicationVersion()};
    m_root.Logo->clear();
    // No account is chosen yet, so the header names none: after a restart it still would.
    startup::showTitle(m_root, {});
    const QString accounts = m_root.LocalMemory().text("MultiSwitch");
    m_root.identity.MultiSwitchString = accounts;
    if (MultiSwitch::isNeeded(accounts)) {
        MultiSwitch::SetMultiSwitch(m_root, accounts);
        m_root.steps.hold();
    }
}

void Startup::StartLogo()
{
    m_root.setStatus("System StartUp");
    if (const QString logo = m_root.folders().logo(); files::exists(logo))
        m_root.Logo->load(files::read(logo));
}

void Startup::LoadCrypto()
{
    try {
        m_root.Cry = crypto::load(crypto::installedModule(), m_root.platform.settings.Data);
    } catch (const Failure& failure) {
        trace(failure);
        m_root.steps.hold();
        m_root.AlertSystem->open("CryptoFehler").onAnswer(&m_root, [this] { m_root.CloseApp(); });
        return;
    }
    startup::runOrGiveUp(m_root, [this] { AccountStore(m_root).migrate(); });
}

void Startup::System()
{
    m_root.setStatus("System Proc");
    m_root.listenForKeys();
}

void Startup::SystemFolder()
{
    m_root.setStatus("System Folder");
    const Folders folders = m_root.folders();
    for (const QString& folder : folders.all())
        files::makeFolder(folder);
    files::remove(folders.appPackage());
    for (const QString& folder : {folders.base(), m_root.platform.settings.Data})
        files::removeLeftovers(folder);
    files::removeLeftovers(folders.protokolle(), true);
}

void Startup::SystemLocalINI()
{
    m_root.setStatus("System LocalINI");
    if (const QString file = m_root.folders().localIni(); files::exists(file))
        m_root.LocalIni = localIni::parse(files::read(file));
}

void Startup::SystemDatabase()
{
    m_root.setStatus("System Database");
    m_root.DBConnect.open(m_root.folders().databaseFile());
}

void Startup::TitleVersion()
{
    Store& store = m_root.LocalMemory();
    startup::showTitle(m_root, store.text("AppTitel"));
    m_root.ShowUpdateNews = store.text("AppVersion") != m_root.identity.Version;
    store.set("AppVersion", m_root.identity.Version);
}

void Startup::SystemFunc()
{
    // The vibrator comes ready with the platform.
    m_root.setStatus("System Func");
}

void Startup::SystemLocalData()
{
    m_root.setStatus("System LocalData");
    Store& store = m_root.LocalMemory();
    store.set("AppBasisPath", m_root.identity.AppBasisPath());
    store.set("Instance", m_root.identity.Instance);

    AccountStore account(m_root);
    if (!account.isRegistered())
        return;
    account.restore();
    if (const QString title = store.text("AppTitel"); !title.isEmpty() && title != "false")
        m_root.identity.AppTitel = title;
    m_root.server.UseAdressen = store.text("UseAdressen") != "false";
    m_root.server.UseLeererMieter = store.text("UseLeererMieter") == "true";
    m_root.steps.jumpAndHold("PreBasics");
}
