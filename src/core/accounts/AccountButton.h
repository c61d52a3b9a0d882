#pragma once

#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

/// One account of the switch. Its two lines are members of the switch.
class AccountButton : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* firstLine MEMBER m_firstLine CONSTANT)
    Q_PROPERTY(Label* secondLine MEMBER m_secondLine CONSTANT)

public:
    AccountButton(View* parent, const QString& name, Label* firstLine, Label* secondLine)
        : Button(parent, name)
        , m_firstLine(firstLine)
        , m_secondLine(secondLine)
    {
    }

private:
    Label* const m_firstLine;
    Label* const m_secondLine;
};
