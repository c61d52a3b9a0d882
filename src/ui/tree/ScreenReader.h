#pragma once

#include <QAccessible>
#include <QObject>

/// Whether a screen reader listens, as the platform says, and when that changes. Items that are
/// described to screen readers only while one listens follow it.
class ScreenReader : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    static ScreenReader& instance();

    bool listens() const { return m_listens; }

signals:
    void listensChanged();

private:
    ScreenReader();
    ~ScreenReader() override;

    void accessibilityActiveChanged(bool active) override;

    bool m_listens;
};
