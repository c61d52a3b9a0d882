#pragma once

#include "ui/tree/View.h"

/// A text that the user edits. The next-field key follows the order of the layout.
class TextField : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString composing MEMBER m_composing NOTIFY composingChanged)
    Q_PROPERTY(bool readOnly READ isReadOnly NOTIFY readOnlyChanged)
    Q_PROPERTY(bool focused READ isFocused WRITE setFocused NOTIFY focusedChanged)
    Q_PROPERTY(bool masked READ isMasked CONSTANT)
    Q_PROPERTY(int inputHints READ inputHints CONSTANT)

public:
    /// Chooses the soft keyboard; what is typed is not checked. A Secret is masked.
    enum class Content { Text, Verbatim, Secret, Digits, Phone, Email, Url };

    TextField(View* parent, const QString& name, Content content = Content::Text);

    QString text() const { return m_text; }
    void setText(const QString& text);

    /// A word that the soft keyboard shows in the field and has not yet made part of the text.
    QString composing() const { return m_composing; }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

    bool isFocused() const { return m_focused; }
    void setFocused(bool focused);

    /// Templates fill some fields with a prompt. Exactly that text gives way when the focus
    /// arrives.
    void clearPromptOnFocus(const QString& prompt);

    bool isMasked() const { return m_content == Content::Secret; }
    int inputHints() const;

    /// The user has changed the text.
    Q_INVOKABLE virtual void edit(const QString& text);

    /// The largest size from `fullSize` down to `leastSize` at which no word of `text` is wider
    /// than `room`. A field wraps between words and is not hyphenated, so a longer word would be
    /// broken between any two letters.
    Q_INVOKABLE static int fittingSize(const QString& text, qreal room, const QString& family,
                                       int fullSize, int leastSize);

signals:
    void textChanged();
    void composingChanged();
    void readOnlyChanged();
    void focusedChanged();
    /// The Enter key.
    void accepted();

private:
    const Content m_content;
    QString m_text;
    QString m_composing;
    bool m_readOnly = false;
    bool m_focused = false;
};
