#include "core/startup/OfflineSteps.h"

#include "core/MainController.h"
#include "core/startup/AccountStore.h"
#include "core/startup/StartupActions.h"
#include "platform/store/Store.h"

void OfflineSteps::BasicsDB()
{
    startup::runOrGiveUp(m_root, [this] {
        m_root.setStatus("System BasicOffline");
        AccountStore account(m_root);
        account.restoreUser();
        account.restoreSwitches();
        m_root.identity.AppTitel = m_root.LocalMemory().text("AppTitel");
        startup::showTitle(m_root, m_root.identity.AppTitel);

        m_root.setStatus("System ReadBasics");
        if (const auto landlord = m_root.DBConnect.landlord()) {
            m_root.landlord = *landlord;
            m_root.steps.jumpAndHold("BasicDBx");
        } else {
            m_root.AlertSystem->open("ServerFehler");
        }
    });
}

void OfflineSteps::BasicDBx()
{
    startup::runOrGiveUp(m_root, [this] {
        m_root.setStatus("System BasicOfflineX");
        m_root.selection.Protokolle = m_root.DBConnect.templates();
        m_root.steps.jumpAndHold("BasicDBPass");
    });
}

void OfflineSteps::BasicDBPass()
{
    m_root.setStatus("System AskPassOffline");
    startup::askPassword(m_root, "Adressen");
}
