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

    /// The largest font size from `leastSize` up to `fullSize` at which no syllable of `text`, as
    /// it is hyphenated for showing, is wider than `room`, and which takes at most `lines` lines if
    /// that is above 0. Markup tags are skipped.
    Q_INVOKABLE static int fittingSize(const QString& text, qreal room, const QString& family,
                                       int weight, int fullSize, int leastSize, int lines);

signals:
    void textChanged();

private:
    const Format m_format;
    QString m_text;
    mutable std::optional<QString> m_shownText;
};
