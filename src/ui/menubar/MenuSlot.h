#pragma once

#include "ui/widgets/Button.h"

/// One button of the menu bar. Its word chooses its face; the empty word hides it.
class MenuSlot : public Button
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ word NOTIFY wordChanged)

public:
    MenuSlot(View* parent, const QString& name);

    QString word() const { return m_word; }
    void setWord(const QString& word);

signals:
    void wordChanged();

private:
    QString m_word;
};
