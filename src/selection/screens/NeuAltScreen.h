/*
 * Declares a page of two buttons and a number, all exposed to QML as constants, so no change
 * signal exists for them.
 */
#pragma once

#include "ui/widgets/Button.h"

class MainController;

/// The choice between a new protocol and one in work.
class NeuAltScreen : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Button* ButNeuesProtokoll MEMBER ButNeuesProtokoll CONSTANT)
    Q_PROPERTY(Button* ButAltesProtokoll MEMBER ButAltesProtokoll CONSTANT)
    Q_PROPERTY(int inWorkCount MEMBER m_inWorkCount CONSTANT)

public:
    NeuAltScreen(View* parent, MainController& root);

    Button* const ButNeuesProtokoll = add<Button>("ButNeuesProtokoll");
    Button* const ButAltesProtokoll = add<Button>("ButAltesProtokoll");

private:
    // A screen that is already built keeps this number even if the list changes.
    const int m_inWorkCount;
};
