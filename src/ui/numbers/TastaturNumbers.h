#pragma once

#include "ui/widgets/Button.h"

class NumberField;

/// The number pad, the root's `NumericKey`. It is shown while a NumberField is being edited.
class TastaturNumbers : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList keys MEMBER m_keys CONSTANT)

public:
    TastaturNumbers(View* parent, const QString& name);

    /// The two work in either order when the focus passes from one field to another.
    void attach(NumberField* field);
    void detach(const NumberField* field);

    /// Takes the focus from the field being edited, if there is one.
    Q_INVOKABLE void endEditing();
    /// Buttons take no focus, so a page names the widgets whose taps end the editing.
    void endEditingOnTapIn(const View* widget);

signals:
    /// A character, "Back" or "Del".
    void KeyDown(const QString& key);

private:
    ViewList<Button> m_keys;
    NumberField* m_field = nullptr;
};
