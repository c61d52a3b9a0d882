#pragma once

#include "ui/tree/View.h"

/// A text that is only shown. It is hyphenated where it is shown, never where it is kept.
class Label : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(QString shownText READ shownText NOTIFY textChanged)
    Q_PROPERTY(bool html READ isHtml CONSTANT)

public:
    enum class Format { Plain, Html };

    Label(View* parent, const QString& name, Format format = Format::Plain);

    QString text() const { return m_text; }
    void setText(const QString& text);

    bool isHtml() const { return m_format == Format::Html; }
    QString shownText() const;

    /// The largest font size up to `fullSize` at which no word of `text` is wider than `room`.
    Q_INVOKABLE static int wholeWordSize(const QString& text, qreal room, const QString& family,
                                         int weight, int fullSize);

signals:
    void textChanged();

private:
    const Format m_format;
    QString m_text;
    mutable std::optional<QString> m_shownText;
};
