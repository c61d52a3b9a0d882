#include "drive/Hand.h"

#include "drive/Tablet.h"
#include "drive/ViewLookup.h"

#include <QTest>

namespace {

constexpr auto frameTime = 16ms;

QTest::QTouchEventSequence touchEvent(QWindow& window)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return QTest::touchEvent(&window, screen);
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

void Hand::drag(const QList<QPointF>& points)
{
    const auto inWindow = [this](QPointF point) {
        return viewLookup::fromDesign(m_tablet.app().window(), point);
    };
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
    touchEvent(m_tablet.app().window()).press(0, m_point);
}

void Hand::moveTo(QPointF point)
{
    m_point = point.toPoint();
    touchEvent(m_tablet.app().window()).move(0, m_point);
    m_tablet.settle();
}

void Hand::up()
{
    if (!m_tablet.hasEnded())
        touchEvent(m_tablet.app().window()).release(0, m_point);
    m_tablet.settle();
}
