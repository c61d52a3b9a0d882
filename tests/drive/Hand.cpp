/*
 * Turns gestures into touch and key events for the window of a Tablet. The longer gestures are
 * built from down, moveTo and up, which share the last touched point so that a release lands where
 * the finger was. Time moves on the Tablet's clock, and moveTo, up and the key methods let the
 * tablet settle before they return.
 */
#include "drive/Hand.h"

#include "drive/Tablet.h"
#include "drive/ViewLookup.h"

#include <QTest>

namespace {

constexpr auto frameTime = 16ms;

// What QTest::touchEvent sends, without the millisecond that it sleeps first.
void sendTouch(QWindow& window, QEventPoint::State state, QPoint point)
{
    // One device serves all touches, and the constant id 0 makes press, move and release the same
    // finger.
    static const QPointingDevice* const screen = QTest::createTouchDevice();
    qt_handleTouchEvent(&window, screen, {QEventPoint(0, state, point, window.mapToGlobal(point))});
}

} // namespace

Hand::Hand(Tablet& tablet)
    : m_tablet(tablet)
{
}

void Hand::touch(const View& view, Duration held)
{
    down(viewLookup::touchPoint(m_tablet.app().window(), view));
    if (held > 0ms)
        m_tablet.pass(held);
    up();
}

void Hand::tapAt(QPointF point, int count)
{
    down(point);
    // The first press and the last release stand outside the loop: a count of 3 gives two rounds
    // here. Nothing settles between the taps.
    while (--count > 0) {
        sendTouch(m_tablet.app().window(), QEventPoint::Released, m_point);
        down(point);
    }
    up();
}

void Hand::drag(const QList<QPointF>& points)
{
    const auto inWindow = [this](QPointF point) {
        return viewLookup::fromDesign(m_tablet.app().window(), point);
    };
    // The list needs at least one point. A single one is just a press and a release.
    down(inWindow(points.first()));
    for (const QPointF& point : points.sliced(1)) {
        m_tablet.clock.advance(frameTime);
        moveTo(inWindow(point));
    }
    up();
    m_tablet.waitUntil("the scrolling to end", [this] {
        return m_tablet.hasEnded() || !viewLookup::isScrolling(m_tablet.app().window());
    });
}

void Hand::type(const QString& text)
{
    // Going by code points keeps a character outside the basic plane whole, where QChar units
    // would split it in two.
    for (const char32_t character : text.toUcs4()) {
        QTest::sendKeyEvent(QTest::Click, &m_tablet.app().window(),
                            Qt::Key(QChar::toUpper(character)), QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    }
    m_tablet.settle();
}

void Hand::press(Qt::Key key)
{
    QTest::sendKeyEvent(QTest::Click, &m_tablet.app().window(), key, QString(), Qt::NoModifier);
    m_tablet.settle();
}

void Hand::down(QPointF point)
{
    m_point = point.toPoint();
    sendTouch(m_tablet.app().window(), QEventPoint::Pressed, m_point);
    // Only posted events are delivered here; settling is left to the move or release that follows.
    QCoreApplication::sendPostedEvents();
}

void Hand::moveTo(QPointF point)
{
    m_point = point.toPoint();
    sendTouch(m_tablet.app().window(), QEventPoint::Updated, m_point);
    m_tablet.settle();
}

void Hand::up()
{
    // The application may have ended while the finger was down, and then the release is not sent.
    if (!m_tablet.hasEnded())
        sendTouch(m_tablet.app().window(), QEventPoint::Released, m_point);
    m_tablet.settle();
}
