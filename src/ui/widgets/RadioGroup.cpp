#include "ui/widgets/RadioGroup.h"

RadioGroup::RadioGroup(QObject* parent, const QList<RadioButton*>& options)
    : QObject(parent)
{
    for (RadioButton* option : options)
        add(option);
}

void RadioGroup::add(RadioButton* option)
{
    m_options.append(option);
    connect(option, &RadioButton::RBClicked, this, [this, number = int(m_options.size())] {
        if (m_value > 0)
            m_options[m_value - 1]->reset();
        m_value = number;
        emit valueChanged();
    });
}

void RadioGroup::choose(int number)
{
    if (RadioButton* option = m_options.value(qsizetype(number) - 1))
        option->ButClicked();
}

void RadioGroup::restore(const QString& stored)
{
    if (const int number = stored.toInt(); stored == QString::number(number))
        choose(number);
}
