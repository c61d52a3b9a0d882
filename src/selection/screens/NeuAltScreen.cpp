/*
 * Sends each of the two buttons to its step, "Adresse" or "InWork", and counts the started
 * protocols once, at construction.
 */
#include "selection/screens/NeuAltScreen.h"

#include "core/MainController.h"

NeuAltScreen::NeuAltScreen(View* parent, MainController& root)
    : View(parent)
    , m_inWorkCount(int(root.selection.InWork.size()))
{
    connect(ButNeuesProtokoll, &Button::clicked, this,
            [&root] { root.steps.jumpAndHold("Adresse"); });
    connect(ButAltesProtokoll, &Button::clicked, this,
            [&root] { root.steps.jumpAndHold("InWork"); });
}
