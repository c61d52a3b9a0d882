/*
 * Builds a row from its named texts and turns a press held for ViewRoot::TouchLongTime into
 * ClickedLong.
 */
#include "selection/list/ListBoxZeile.h"

ListBoxZeile::ListBoxZeile(View* parent, const QString& name, const QStringList& textNames)
    : Button(parent, name)
{
    for (const QString& textName : textNames)
        m_texts.append(add<Label>(textName));
    ButZeile->setText("Aus");
    connect(this, &Button::downChanged, this,
            [this] { ButZeile->setText(isDown() ? "An" : "Aus"); });
    connect(this, &Button::pressed, this,
            [this] { m_clickTimer->startOnce(ViewRoot::TouchLongTime); });
    // A release before the time is up stops the timer, so a tap never becomes a long press.
    connect(this, &Button::released, m_clickTimer, &Timer::stop);
    connect(m_clickTimer, &Timer::timeout, this, [this] {
        cancel();
        emit ClickedLong();
    });
}

void ListBoxZeile::setTexts(const QStringList& texts)
{
    // Needs at least as many texts as the row has names, in the same order.
    for (qsizetype i = 0; i < m_texts.size(); ++i)
        m_texts[i]->setText(texts[i]);
}
