#include "core/server/PreBasicsSteps.h"

#include "core/MainController.h"
#include "core/server/Remote.h"
#include "core/startup/AccountStore.h"
#include "core/startup/StartupActions.h"
#include "core/updates/Updates.h"
#include "platform/files/Files.h"
#include "platform/store/Store.h"

void PreBasicsSteps::PreBasics()
{
    m_root.setStatus("System LoadPreBasics");
    if (!m_root.Online || m_root.JumpStart)
        return m_root.steps.jumpAndHold("Basics");
    remote::call(m_root, "app.LoadPreBasic", remote::Pin::Sent,
                 [this](const ResultRecord& answer) { LoadPreBasicDone(answer); });
}

void PreBasicsSteps::LoadPreBasicDone(const ResultRecord& answer)
{
    m_answer = answer;
    QObject* owner = m_root.steps.owner();
    const QString gateway = answer.text("AMFURL");
    if (answer.integer("Wartung") == 1) {
        PlainDialog& notice = m_root.AlertSystem->open("Wartung");
        if (m_root.DBConnect.landlord())
            notice.body->setText(notice.body->text()
                                 + " Ohne Internetverbindung startet die App mit den gespeicherten "
                                   "Daten.");
        notice.onAnswer(owner, [this] { m_root.CloseApp(); });
    } else if (gateway.startsWith("http") && gateway != m_root.account.AmfURL) {
        AccountStore(m_root).setSecret("AmfURL", gateway);
        m_root.AlertSystem->open("ReStart").onAnswer(owner, [this] { m_root.RestartApp(); });
    } else if (answer.text("UpdateMajor") == "1" && m_root.LI("DoNotCheckUpdate") != "1") {
        updates::demand(m_root);
    } else {
        m_root.steps.jumpAndRun("PreDone");
    }
}

void PreBasicsSteps::PreDone()
{
    m_root.setStatus("System LoadPreBasics done...");
    AccountStore(m_root).takeProgram(m_answer);
    Identity& identity = m_root.identity;
    identity.MultiSwitchString = m_answer.text("MultiSwitch");
    identity.AppTitel = m_answer.text("LogoTitel");
    m_root.LocalMemory().set("MultiSwitch", identity.MultiSwitchString);
    m_root.LocalMemory().set("AppTitel", identity.AppTitel);
    startup::showTitle(m_root, identity.AppTitel);

    // An empty dialog would only stand in the way.
    const QString newsText = m_answer.text("UpdateNews").trimmed();
    if (!m_root.ShowUpdateNews || newsText.isEmpty())
        return m_root.steps.jumpAndHold("PreLogo");
    m_root.steps.hold();
    PlainDialog& news = m_root.AlertSystem->open("UpdateNews");
    news.body->setText(newsText);
    news.onAnswer(m_root.steps.owner(), [this] {
        m_root.Loading->Run();
        m_root.steps.jumpAndHold("PreLogo");
    });
}

void PreBasicsSteps::PreLogo()
{
    m_root.setStatus("System LoadLogo");
    const auto goOn = [this] { m_root.steps.jumpAndRun("PreReady"); };
    if (files::exists(m_root.folders().logo()) && m_answer.text("LogoUpdate") != "1")
        return goOn();
    const auto done = [this, goOn](const QByteArray& bytes) {
        // Named first: the start-up does without a logo that fails.
        goOn();
        LoadLogoFileDone(bytes);
    };
    remote::loader(m_root, done, goOn).get(m_answer.text("LogoFile"));
}

void PreBasicsSteps::LoadLogoFileDone(const QByteArray& bytes)
{
    // Shown before it is stored, so that what is no picture never replaces one.
    m_root.Logo->load(bytes);
    startup::labelLogo(m_root);
    if (m_root.LI("DoNotSaveLogo") != "1")
        files::replace(m_root.folders().logo(), bytes);
}
