#pragma once

#include "platform/time/Timer.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

/// A row of a list. It has only texts, and tells a tap from a long press.
class ListBoxZeile : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList texts MEMBER m_texts CONSTANT)
    Q_PROPERTY(Label* ButZeile MEMBER ButZeile CONSTANT)
    Q_PROPERTY(View* ListBoxZeileBlende MEMBER ListBoxZeileBlende CONSTANT)

public:
    ListBoxZeile(View* parent, const QString& name, const QStringList& textNames);

    /// The row's look: "An" while it is pressed, else "Aus".
    Label* const ButZeile = add<Label>("ButZeile");
    /// The stripe that every other row has.
    View* const ListBoxZeileBlende = add<View>("ListBoxZeileBlende");

    /// One text for each of the names.
    void setTexts(const QStringList& texts);

signals:
    /// The press is over with this: lifting the finger is no tap.
    void ClickedLong();

private:
    ViewList<Label> m_texts;
    Timer* const m_clickTimer = new Timer(MyRoot().clock(), this);
};
