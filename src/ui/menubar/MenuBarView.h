#pragma once

#include "ui/menubar/MenuSlot.h"

/// The root's `MenuBar`. It shows the words it was given and reports the one that is tapped; what a
/// word means is up to the screen that listens.
class MenuBarView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList slotsFromLeft READ slotsFromLeft CONSTANT)

public:
    MenuBarView(View* parent, const QString& name);

    MenuSlot* const But1 = add<MenuSlot>("But1");
    MenuSlot* const But2 = add<MenuSlot>("But2");
    MenuSlot* const But3 = add<MenuSlot>("But3");
    MenuSlot* const But4 = add<MenuSlot>("But4");
    MenuSlot* const But2A = add<MenuSlot>("But2A");
    MenuSlot* const But2B = add<MenuSlot>("But2B");

    /// Taps count only while this is true.
    bool MenuWork = false;

    /// Without arguments it empties the bar.
    void SetMenu(const QString& B1 = {}, const QString& B2 = {}, const QString& B3 = {},
                 const QString& B4 = {}, const QString& B2A = {}, const QString& B2B = {});

    ViewList<MenuSlot> slotsFromLeft() const { return {But1, But2A, But2, But3, But2B, But4}; }

signals:
    void MenuClicked(const QString& word);

private:
    void ClickMenu(const MenuSlot& slot);
};
