#pragma once

#include "ui/tree/View.h"

/// A text that is only shown.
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

signals:
    void textChanged();

private:
    const Format m_format;
    QString m_text;
};
