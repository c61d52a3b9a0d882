/*
 * Keeps the state of an editable text and signals only real changes. Typing arrives through
 * edit(), while the program calls setText() directly. The kind of content is fixed at construction
 * and determines the keyboard hints.
 */
#include "ui/widgets/TextField.h"

#include "ui/widgets/Label.h"

#include <QFont>

TextField::TextField(View* parent, const QString& name, Content content)
    : View(parent, name)
    , m_content(content)
{
}

void TextField::setText(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

void TextField::setReadOnly(bool readOnly)
{
    if (std::exchange(m_readOnly, readOnly) != readOnly)
        emit readOnlyChanged();
}

void TextField::setFocused(bool focused)
{
    if (std::exchange(m_focused, focused) != focused)
        emit focusedChanged();
}

void TextField::clearPromptOnFocus(const QString& prompt)
{
    // Runs on losing the focus too, hence the check of m_focused. Each call adds a connection, so
    // earlier prompts keep being cleared as well.
    connect(this, &TextField::focusedChanged, this, [this, prompt] {
        if (m_focused && m_text == prompt)
            setText({});
    });
}

int TextField::inputHints() const
{
    // Without prediction a soft keyboard hands over each letter as it is typed.
    constexpr Qt::InputMethodHints verbatim = Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase;
    switch (m_content) {
    case Content::Text:
        return Qt::ImhNone;
    case Content::Verbatim:
        return verbatim;
    case Content::Secret:
        return verbatim | Qt::ImhSensitiveData | Qt::ImhHiddenText;
    case Content::Digits:
        return Qt::ImhPreferNumbers;
    case Content::Phone:
        return Qt::ImhDialableCharactersOnly;
    case Content::Email:
        return verbatim | Qt::ImhEmailCharactersOnly;
    case Content::Url:
        return verbatim | Qt::ImhUrlCharactersOnly;
    }
    // The switch has no default: a new Content needs its own case, or reaching this is undefined
    // behaviour.
    Q_UNREACHABLE();
}

void TextField::edit(const QString& text)
{
    // Being virtual, edit() lets a subclass react to the user's changes alone.
    setText(text);
}

int TextField::fittingSize(const QString& text, qreal room, const QString& family, int fullSize,
                           int leastSize)
{
    // The 0 sets no limit on lines, so only the widest piece counts. At size 20 a word 160 wide in
    // a room of 100 gives 12, or `leastSize` if that is larger.
    return Label::fittingSize(text, room, family, QFont::Normal, fullSize, leastSize, 0);
}
