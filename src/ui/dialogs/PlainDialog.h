#pragma once

#include "ui/dialogs/Dialog.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

/// A row of the dialog tables.
struct PlainDialogType {
    struct Answer {
        QString button;
        QString answer;
        QString caption;
        Button::Role role = Button::Plain;
    };

    QString label;
    QString icon;
    QString title;
    QString body;
    QList<Answer> answers;
    Dialog::Traits traits;
    bool alarming = false;
    /// The listener runs while the dialog is still shown.
    bool answersFirst = false;
    /// The member names of the two texts, for the dialogs whose opener fills them.
    QString titleName = "TitelTXT";
    QString bodyName = "TXT";
    Label::Format bodyFormat = Label::Format::Plain;
};

/// A dialog that is a title, a text and buttons.
class PlainDialog : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* title MEMBER title CONSTANT)
    Q_PROPERTY(Label* body MEMBER body CONSTANT)
    Q_PROPERTY(QVariantList buttons MEMBER m_buttons CONSTANT)
    Q_PROPERTY(QString icon MEMBER m_icon CONSTANT)
    Q_PROPERTY(bool alarming MEMBER m_alarming CONSTANT)

public:
    PlainDialog(DialogLayer* layer, const PlainDialogType& type);

    Label* const title;
    Label* const body;

private:
    const QString m_icon;
    const bool m_alarming;
    ViewList<Button> m_buttons;
};
