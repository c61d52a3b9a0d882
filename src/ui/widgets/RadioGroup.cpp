/*
 * Listens to each option's RBClicked, which comes before the option's own state changes, to reset
 * the previous option and record the new number.
 */
#include "ui/widgets/RadioGroup.h"

RadioGroup::RadioGroup(QObject* parent, const QList<RadioButton*>& options,
                       const QList<Button*>& labelAreas)
    : QObject(parent)
{
    for (RadioButton* option : options)
        add(option);
    // There may be fewer label areas than options, but not more, since the index runs over the
    // areas.
    for (qsizetype i = 0; i < labelAreas.size(); ++i)
        options[i]->addLabelArea(labelAreas[i]);
}

void RadioGroup::add(RadioButton* option)
{
    m_options.append(option);
    // Taken after the append, so the first option gets 1.
    connect(option, &RadioButton::RBClicked, this, [this, number = int(m_options.size())] {
        if (m_value > 0)
            m_options[m_value - 1]->reset();
        m_value = number;
        emit valueChanged();
    });
}

void RadioGroup::choose(int number)
{
    // value() gives null outside the list: 0 looks up index -1 and selects nothing.
    if (RadioButton* option = m_options.value(qsizetype(number) - 1))
        option->ButClicked();
}

void RadioGroup::restore(const QString& stored)
{
    if (const int number = stored.toInt(); stored == QString::number(number))
        choose(number);
}
