#pragma once

#include "ui/widgets/RadioButton.h"

/// Keeps radio buttons exclusive. Options are numbered from 1 in the order they were added.
class RadioGroup : public QObject
{
    Q_OBJECT

public:
    /// `labelAreas`, if there are any, belong to the options in order.
    explicit RadioGroup(QObject* parent, const QList<RadioButton*>& options = {},
                        const QList<Button*>& labelAreas = {});

    void add(RadioButton* option);

    /// The number of the selected option; 0 while none is.
    int value() const { return m_value; }

    /// Selects an option as a touch would. A number without an option changes nothing.
    void choose(int number);

    /// The same for a stored number, which counts only as plain decimal digits: "02" names nothing.
    void restore(const QString& stored);

signals:
    void valueChanged();

private:
    QList<RadioButton*> m_options;
    int m_value = 0;
};
