/*
 * Runs the steps of the selection, which lead to one another by name through jumpAndHold(). A step
 * that waits for the user first calls awaitUser() to hold and set up the menu, and then shows its
 * screen. A picked address or protocol in work is stored in the root before the jump, so the next
 * step finds it there.
 */
#include "selection/SelectionSteps.h"

#include "core/MainController.h"
#include "core/menus/MainMenu.h"
#include "engine/ProtocolState.h"
#include "engine/run/ProtocolCreation.h"
#include "selection/screens/AddressList.h"
#include "selection/screens/InWorkList.h"
#include "selection/screens/NeuAltScreen.h"
#include "selection/screens/NewAddressForm.h"
#include "selection/screens/TemplateList.h"

SelectionSteps::SelectionSteps(MainController& root)
    : m_root(root)
{
}

void SelectionSteps::NeuAlt()
{
    // With this flag off the step is passed over, and Adresse() offers no BACK to it, which would
    // only lead forward again.
    if (!m_root.selection.NeuAlt)
        return m_root.steps.jumpAndHold("Adresse");
    awaitUser({});
    m_root.showScreen<NeuAltScreen>();
}

void SelectionSteps::Adresse()
{
    // Cleared on every visit, or an empty address chosen earlier would still count after the user
    // comes back and picks a real one.
    m_root.selection.LeerMieter = false;
    if (!m_root.server.UseAdressen)
        return AdresseLeerSelected();

    awaitUser(m_root.selection.NeuAlt ? "NeuAlt" : "", "RELOAD");
    auto& list = m_root.showScreen<AddressList>();
    listen(&list, &ListScreen::selected, &list, [this](int place) {
        // The signal carries the place in the whole list, not the row on the screen, so it can
        // index Adressen directly.
        m_root.selection.Mieter = m_root.selection.Adressen.record(place);
        m_root.steps.jumpAndHold("PCMDS");
    });
    listen(list.LeereAdresse, &Button::clicked, &list, [this] { AdresseLeerSelected(); });
    listen(list.NeueAdresse, &Button::clicked, &list,
           [this] { m_root.steps.jumpAndHold("NeuAdresse"); });
}

void SelectionSteps::AdresseLeerSelected()
{
    m_root.selection.LeerMieter = true;
    m_root.steps.jumpAndHold("PCMDS");
}

void SelectionSteps::NeuAdresse()
{
    awaitUser("Adresse", {}, "SAVE");
    // Answers only SAVE; BACK and MENU have their handler in awaitUser(). The form is shown while
    // the capture is set up, so it exists before the handler is registered.
    m_root.onMenu([&form = m_root.showScreen<NewAddressForm>()](const QString& word) {
        if (word == "SAVE")
            form.NeueAdresseSave();
    });
}

void SelectionSteps::ProtokollAuswahl()
{
    awaitUser("Adresse");
    auto& list = m_root.showScreen<TemplateList>();
    listen(&list, &ListScreen::selected, &list,
           [this](int place) { ProtokollSelected(m_root, m_root.selection.Protokolle.at(place)); });
}

void SelectionSteps::InWork()
{
    awaitUser("NeuAlt");
    auto& list = m_root.showScreen<InWorkList>();
    listen(&list, &ListScreen::selected, &list, [this](int place) {
        const InWorkRow& row = m_root.selection.InWork.at(place);
        m_root.Loading->Run();
        // The work file and the row's id must be in place before the jump to StartProtokoll.
        m_root.protocol.ProtokollDateiWork = row.ProtokollDateiWork;
        m_root.protocol.InWorkIdd = row.Idd;
        m_root.LOG.append("ResStart - Protokoll");
        m_root.steps.jumpAndHold("StartProtokoll");
    });
}

void SelectionSteps::awaitUser(const QString& backStep, const QString& But2, const QString& But4)
{
    m_root.steps.hold();
    m_root.Loading->Stop();
    m_root.StatusBar->setVisible(false);
    m_root.MenuBar->SetMenu(backStep.isEmpty() ? "" : "BACK", But2, "MENU", But4);
    // The handler runs after this call has returned, so it holds its own copy of backStep.
    m_root.onMenu([this, backStep](const QString& word) {
        if (word == "BACK")
            m_root.steps.jumpAndHold(backStep);
        else if (word == "MENU")
            m_root.AlertSystem->open<MainMenu>(m_root);
    });
}
