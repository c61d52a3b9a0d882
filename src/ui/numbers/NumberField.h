#pragma once

#include "ui/numbers/TastaturNumbers.h"
#include "ui/widgets/TextField.h"

/// A text that is typed on the number pad, or on a hardware keyboard, and only at its end.
class NumberField : public TextField
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Button* tapArea MEMBER tapArea CONSTANT)

public:
    /// `Restrict` lists the characters that the field takes. The editing begins with the signal
    /// `trigger` of the tap area.
    NumberField(View* parent, const QString& name, TastaturNumbers* pad, const QString& Restrict,
                void (Button::*trigger)());
    ~NumberField() override;

    /// Covers the field. It is the field's sibling, named like it with "But" appended.
    Button* const tapArea;

    /// A key of a hardware keyboard. Returns whether the field has a use for keys of its kind.
    Q_INVOKABLE bool takeKey(int key, const QString& text);

protected:
    virtual bool accepts(const QString& character) const { return m_restrict.contains(character); }

private:
    void NumericClick(const QString& key);

    TastaturNumbers* const m_pad;
    const QString m_restrict;
};
