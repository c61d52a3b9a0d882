#pragma once

#include "core/menus/Resets.h"
#include "ui/widgets/CheckBox.h"
#include "ui/widgets/TextField.h"

/// The controls of one reset. They carry its number and count as members of the menu.
class ResetRow : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(TextField* Pass MEMBER Pass CONSTANT)
    Q_PROPERTY(CheckBox* CB MEMBER CB CONSTANT)
    Q_PROPERTY(Button* captionArea MEMBER m_captionArea CONSTANT)
    Q_PROPERTY(Button* ButReset MEMBER ButReset CONSTANT)

public:
    ResetRow(View* parent, resets::Kind kind)
        : View(parent)
        , kind(kind)
    {
        CB->addLabelArea(m_captionArea);
    }

    const resets::Kind kind;
    TextField* const Pass = add<TextField>(numbered("Pass"), TextField::Content::Secret);
    /// Ticked: for all accounts.
    CheckBox* const CB = add<CheckBox>(numbered("CB"));
    Button* const ButReset = add<Button>(numbered("ButReset"), "Zurücksetzen", Button::Destructive);

    QString title() const { return resets::title(kind); }
    QString description() const { return resets::description(kind); }

private:
    QString numbered(const QString& stem) const { return stem + QString::number(int(kind)); }

    Button* const m_captionArea = add<Button>(numbered("CBArea"));
};
