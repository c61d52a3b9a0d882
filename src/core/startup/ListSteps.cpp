#include "core/startup/ListSteps.h"

#include "core/MainController.h"
#include "core/data/AddressCache.h"
#include "core/server/Remote.h"
#include "core/startup/StartupActions.h"
#include "platform/Background.h"
#include "platform/files/Files.h"
#include "platform/store/Store.h"

void ListSteps::Adressen()
{
    m_root.setStatus("System CheckAdr");
    m_root.selection.columns = ColumnMap::parse(m_root.landlord.StringTable);
    m_root.selection.Adressen = {};
    if (m_root.server.UseAdressen)
        m_root.steps.runOn();
    else
        m_root.steps.jumpAndHold("AdressenDB");
}

void ListSteps::AdressenLoad()
{
    const QString cache = m_root.folders().addressCache();
    if (!files::exists(cache))
        m_root.steps.jumpAndHold("AdressenNF");
    else if (startup::needsFetching(m_root, cache))
        LoadAdressenFromWeb();
    else
        LoadAdressenFromFile();
}

void ListSteps::AdressenNF()
{
    if (m_root.Online)
        LoadAdressenFromWeb();
    else
        m_root.AlertSystem->open("NoAdress").onAnswer(&m_root, [this] { m_root.CloseApp(); });
}

void ListSteps::LoadAdressenFromFile()
{
    m_root.setStatus("System CompAdr");
    load([cache = m_root.folders().addressCache()] { return addressCache::read(cache); },
         [this] { m_root.steps.jumpAndHold("AdressenNF"); });
}

void ListSteps::LoadAdressenFromWeb()
{
    m_root.setStatus("System LoadAdr");
    const auto done = [this](const ResultRecord& answer) {
        m_root.setStatus("System FileAdr");
        const QString cache = m_root.folders().addressCache();
        load([cache, Daten = answer.bytes("Daten")] { return addressCache::renew(cache, Daten); },
             [this] { m_root.AlertSystem->open("ServerFehler"); });
    };
    remote::call(m_root, "app.LoadAdressen", remote::Pin::NotSent, done);
}

void ListSteps::load(std::function<AddressBook()> work, const std::function<void()>& failed)
{
    m_root.steps.hold();
    background::compute(
        m_root.steps.owner(), std::move(work),
        [this](AddressBook book) {
            m_root.selection.Adressen = std::move(book);
            m_root.steps.jumpAndHold("AdressenDB");
        },
        [failed](const Failure& failure) {
            trace(failure);
            failed();
        });
}

void ListSteps::AdressenDB()
{
    startup::runOrGiveUp(m_root, [this] {
        m_root.setStatus("System DBAdr");
        for (const OwnAddress& address : m_root.DBConnect.ownAddresses())
            m_root.selection.Adressen.appendOwn(address, m_root.selection.columns);
        m_root.steps.jumpAndHold("NeuAltSuche");
    });
}

void ListSteps::NeuAltSuche()
{
    startup::runOrGiveUp(m_root, [this] {
        m_root.JumpStart = true;
        startup::labelLogo(m_root);
        showMessage();

        SelectionState& selection = m_root.selection;
        selection.InWork = m_root.DBConnect.inWork();
        selection.InWork.removeIf([work = m_root.folders().work()](const InWorkRow& row) {
            const auto name = PlainName::from(row.ProtokollDateiWork);
            return !name || !files::exists(work / *name);
        });
        selection.NeuAlt = !selection.InWork.isEmpty();
        m_root.LocalMemory().set("NeuAlt", selection.NeuAlt ? "1" : "0");
        m_root.StatusBar->setVisible(false);
        m_root.steps.jumpAndHold(selection.NeuAlt ? "NeuAlt" : "Adresse");
    });
}

void ListSteps::showMessage()
{
    const ServerSettings& server = m_root.server;
    Store& store = m_root.LocalMemory();
    if (server.MessageIdd.toDouble() > 0 && !server.Message.isEmpty()
        && server.MessageIdd != store.text("MessageIdd")) {
        store.set("MessageIdd", server.MessageIdd);
        m_root.AlertSystem->open("Message").body->setText(server.Message);
    }
}
