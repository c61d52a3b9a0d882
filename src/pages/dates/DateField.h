#pragma once

#include "ui/widgets/ButStepper.h"
#include "ui/widgets/Label.h"

/// One part of a date or time with its two buttons. It wraps round and carries into no other part.
/// The view has no name, so its members are the page's.
class DateField : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(bool wide READ isMonth CONSTANT)
    Q_PROPERTY(Label* shown MEMBER shown CONSTANT)
    Q_PROPERTY(ButStepper* up MEMBER up CONSTANT)
    Q_PROPERTY(ButStepper* down MEMBER down CONSTANT)

public:
    enum Part { Tag, Monat, Jahr, Stunde, Minute, Sekunde };

    struct Type {
        Part part;
        int buttonNumber;
    };

    /// `suffix` tells the two values of a range apart, as in `TagTXT2`.
    DateField(View* parent, const Type& type, const QString& suffix);

    const Part part;
    Label* const shown;
    ButStepper* const up;
    ButStepper* const down;

    QString caption() const;
    bool isMonth() const { return part == Monat; }
    int value() const { return m_value; }

    /// Shows a stored part as it is, even out of range; only a month is shown by its name.
    void set(const QString& stored);
    void stepUp();
    void stepDown();

private:
    int m_value = 0;
};
