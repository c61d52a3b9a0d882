/*
 * Clears the screen, returns to the selection after a notice, or deletes the protocol for good;
 * discard falls back on giveUp when the deletion fails.
 */
#include "engine/run/Leaving.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "engine/run/PageDisplay.h"

namespace leaving {

void clearScreen(MainController& root, PageDisplay& pages)
{
    pages.setShown(false);
    pages.showPage(0);
    root.MenuBar->SetMenu();
    root.Logo->BalkenStep->setVisible(false);
}

void giveUp(MainController& root, const QString& problem)
{
    root.steps.hold();
    root.LOG.LOGMem.clear();
    root.AlertSystem->reportProblem(problem).onAnswer(
        root.steps.owner(), [&root] { root.steps.jumpAndHold("NeuAltSuche"); });
}

void discard(MainController& root)
{
    ProtocolState& protocol = root.protocol;
    protocol.saver->abandon();
    try {
        // The files go before the row: if removing them fails, the protocol is still in the list
        // to which the notice sends the user.
        protocol.removeFiles(root.folders());
        root.DBConnect.removeInWorkByFile(protocol.ProtokollDateiWork);
    } catch (const Failure& failure) {
        trace(failure);
        return giveUp(root, "Das Protokoll ließ sich nicht vollständig löschen. Bitte löschen Sie "
                            "es in der Liste der angefangenen Protokolle.");
    }
    root.Loading->Stop();
    root.RestartApp();
}

} // namespace leaving
