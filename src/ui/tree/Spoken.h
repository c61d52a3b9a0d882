#pragma once

#include <QObject>
#include <QQmlEngine>

/// What screen readers say for a text, as `Spoken.text: ...` on any item: Qt Quick's
/// Accessible.name, set only while a screen reader listens. Qt Quick describes an item to screen
/// readers as soon as it has an Accessible property, which cost a page of texts more than laying
/// them out.
class Spoken : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    QML_ATTACHED(Spoken)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// An Accessible role; without one, Qt Quick's for the kind of item.
    Q_PROPERTY(int role READ role WRITE setRole NOTIFY changed)
    Q_PROPERTY(bool password READ password WRITE setPassword NOTIFY changed)

public:
    explicit Spoken(QObject* item);

    static Spoken* qmlAttachedProperties(QObject* item) { return new Spoken(item); }

    QString text() const { return m_text; }
    void setText(const QString& text);
    int role() const { return m_role; }
    void setRole(int role);
    bool password() const { return m_password; }
    void setPassword(bool password);

signals:
    void textChanged();
    void changed();

private:
    void tell();

    QString m_text;
    int m_role = 0;
    bool m_password = false;
};
