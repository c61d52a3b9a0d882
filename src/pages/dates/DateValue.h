#pragma once

#include "pages/dates/DateField.h"

/// A date, a month of a year or a time, as a row of fields. It is empty until it is set or stepped.
/// The view has no name, so its members are the page's.
class DateValue : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(QVariantList fields MEMBER m_fields CONSTANT)

public:
    struct Type {
        QString key;
        QList<DateField::Type> fields;
        QString suffix = {};
        QString caption = {};
    };

    DateValue(View* parent, const Type& type);

    const Type& type;

    QString caption() const { return type.caption; }

    /// An empty text leaves the value empty, unless `def` asks for today or now.
    void set(const QString& stored, const QString& def);
    bool isEmpty() const { return m_empty; }

    /// "05.03.2026", "03.2026" or "07:05:00".
    QString text() const;

    // These are for dates only.
    QString month() const { return QString::number(monthField().value()); }
    QString monthName() const { return monthField().shown->text(); }
    QString year() const { return QString::number(m_fields.last()->value()); }
    /// "1" in every fourth year; stored protocols know no century rule.
    QString GetSchaltjahr() const;

signals:
    void changed();

private:
    bool isTime() const { return m_fields.first()->part == DateField::Stunde; }
    QChar separator() const { return isTime() ? ':' : '.'; }
    const DateField& monthField() const { return *m_fields[m_fields.size() - 2]; }
    QString present() const;
    void setFields(const QString& text);
    void step(DateField* field, void (DateField::*move)());

    ViewList<DateField> m_fields;
    bool m_empty = true;
};
