/*
 * Connects the slots to one handler that turns a tap into the word shown on the slot.
 */
#include "ui/menubar/MenuBarView.h"

MenuBarView::MenuBarView(View* parent, const QString& name)
    : View(parent, name)
{
    for (const MenuSlot* slot : slotsFromLeft())
        connect(slot, &Button::clicked, this, [this, slot] { ClickMenu(*slot); });
}

void MenuBarView::SetMenu(const QString& B1, const QString& B2, const QString& B3,
                          const QString& B4, const QString& B2A, const QString& B2B)
{
    But1->setWord(B1);
    But2->setWord(B2);
    But3->setWord(B3);
    But4->setWord(B4);
    But2A->setWord(B2A);
    But2B->setWord(B2B);
}

void MenuBarView::ClickMenu(const MenuSlot& slot)
{
    // While the bar is switched off, a tap gives neither vibration nor signal. The word is read at
    // the tap, so later SetMenu() calls count.
    if (!MenuWork)
        return;
    MyRoot().Vibra();
    emit MenuClicked(slot.word());
}
