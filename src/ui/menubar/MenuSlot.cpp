#include "ui/menubar/MenuSlot.h"

MenuSlot::MenuSlot(View* parent, const QString& name)
    : Button(parent, name)
{
    setVisible(false);
}

void MenuSlot::setWord(const QString& word)
{
    if (std::exchange(m_word, word) == word)
        return;
    // A finger that came down on the old word must not report the new one.
    cancel();
    emit wordChanged();
    setVisible(!word.isEmpty());
}
