/*
 * Edits a number text from two sources: pad keys and hardware keys both end in NumericClick(),
 * which changes the end of the text. Gaining focus attaches the field to the shared pad, and
 * losing it detaches the field.
 */
#include "ui/numbers/NumberField.h"

NumberField::NumberField(View* parent, const QString& name, TastaturNumbers* pad,
                         const QString& Restrict, void (Button::*trigger)())
    : TextField(parent, name)
    , tapArea(new Button(parent, name + "But"))
    , m_pad(pad)
    , m_restrict(Restrict)
{
    connect(tapArea, trigger, this, [this] { setFocused(true); });
    connect(this, &TextField::focusedChanged, this,
            [this] { isFocused() ? m_pad->attach(this) : m_pad->detach(this); });
    // Fields that share the pad all hear its keys; the focus decides which one acts.
    connect(pad, &TastaturNumbers::KeyDown, this, [this](const QString& key) {
        if (isFocused())
            NumericClick(key);
    });
}

NumberField::~NumberField()
{
    // The pad keeps a plain pointer to the edited field, which must not outlive it.
    m_pad->detach(this);
}

// A printable character counts as used even if accepts() refuses it.
bool NumberField::takeKey(int key, const QString& text)
{
    if (key == Qt::Key_Backspace)
        NumericClick("Back");
    else if (key == Qt::Key_Delete)
        NumericClick("Del");
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        setFocused(false);
    else if (text.size() == 1 && text[0].isPrint())
        NumericClick(text == "," ? "." : text); // A German number block has no point.
    else
        return false;
    return true;
}

void NumberField::NumericClick(const QString& key)
{
    if (key == "Back")
        edit(text().left(text().size() - 1));
    else if (key == "Del")
        edit({});
    else if (accepts(key))
        edit(text() + key);
}
