#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <optional>

/// Whether a screen reader listens, as the platform says, and when that changes. Items that are
/// described to screen readers only while one listens follow it.
class ScreenReader : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    static ScreenReader& instance();

    bool listens() const { return m_listens; }

    /// What a screen reader is told of an item.
    struct Description {
        /// Without one, Qt Quick's role for the kind of item.
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        /// For check boxes and radio buttons.
        std::optional<bool> checked;
        bool password = false;
    };
    /// Gives `item`, made by QML, Qt Quick's Accessible properties, as QML's "Accessible.name: ..."
    /// would, and returns the object that holds them. Call only while a screen reader listens.
    static QObject* describe(QObject& item, const Description& description);

signals:
    void listensChanged();

private:
    ScreenReader();
    ~ScreenReader() override;

    void accessibilityActiveChanged(bool active) override;

    bool m_listens;
};
