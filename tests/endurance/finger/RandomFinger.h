#pragma once

#include "drive/Hand.h"

#include <QRandomGenerator>

class QQuickItem;

/// Works a registered tablet at random. It mostly aims at something that takes touches and leans
/// towards the next page: blind taps alone would hardly ever get to the end of a protocol.
class RandomFinger
{
public:
    /// What it is likely to type into the administrator's menu.
    static constexpr auto adminCode = "4711";

    RandomFinger(Tablet& tablet, quint32 seed);

    /// One gesture, or something that happens to the tablet. Returns it in words.
    /// Throws a Failure at a dead end: nothing on the screen takes a touch, even after a while.
    QString act();

    int taps() const { return m_taps; }

private:
    QString tap();
    QString hold();
    QString drag();
    QString type();
    QString erase(QQuickItem& field);
    QString pressKey();
    QString changeSurroundings();

    QPointF aim();
    QPointF anywhere();
    QList<QQuickItem*> targets();
    int weightOf(const QQuickItem& target) const;
    bool chance(int percent) { return m_random.bounded(100) < percent; }
    template <class T>
    T oneOf(const QList<T>& options)
    {
        return options[m_random.bounded(options.size())];
    }

    Tablet& m_tablet;
    Hand m_hand;
    QRandomGenerator m_random;
    QStringList m_shots;
    int m_taps = 0;
};
