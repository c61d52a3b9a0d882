/*
 * Turns a seeded random generator into gestures and describes each in words. act() may first serve
 * a focused text field; otherwise it draws between taps, holds, drags, keys and changes around the
 * tablet. Taps, holds and drags start at a point from aim(), which prefers items that take
 * touches, according to their weight. All draws share m_random, so adding, dropping or moving one
 * changes what a seed does from there on.
 */
#include "endurance/finger/RandomFinger.h"

#include "drive/Tablet.h"
#include "drive/ViewLookup.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"
#include "support/TurnedPhoto.h"

#include <QQuickItem>

namespace {

// Weights count only in proportion to each other: an item of 400 is hit four times as often as one
// of 100.
constexpr int usualWeight = 100;

QString describe(QPointF point)
{
    return QString(" %1,%2").arg(qRound(point.x())).arg(qRound(point.y()));
}

} // namespace

RandomFinger::RandomFinger(Tablet& tablet, quint32 seed)
    : m_tablet(tablet)
    , m_hand(tablet)
    , m_random(seed)
    , m_shots{tablet.scratchPath("photo.jpg"), sourcePath("demo/pictures/Lageplan.png"),
              sourcePath("demo/landlord.ini"), ""}
{
    files::replace(m_shots.first(), turnedPhoto());
    tablet.camera.waitsForShutter = true;
}

QString RandomFinger::act()
{
    // The turned photo comes in 77.5 of 100 shots: 70 directly, and a quarter of the other 30, as
    // the list holds it too. The rest are a picture, a text file and an empty path.
    if (m_tablet.camera.isRunning())
        m_tablet.camera.setNextShot(chance(70) ? m_shots.first() : oneOf(m_shots));

    QQuickItem* focus = m_tablet.app().window().activeFocusItem();
    // With a text field in focus, 12 of 100 gestures erase it and 18 type into it. The draw stands
    // last in the condition, so it is made only when there is such a field.
    if (focus && focus->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) && chance(30))
        return chance(40) ? erase(*focus) : type();

    // The lot runs from 0 to 99: 89 taps, 2 holds, 4 drags, 1 key and 4 changes around the tablet.
    const int lot = m_random.bounded(100);
    return lot < 89   ? tap()
           : lot < 91 ? hold()
           : lot < 95 ? drag()
           : lot < 96 ? pressKey()
                      : changeSurroundings();
}

QString RandomFinger::tap()
{
    const QPointF point = aim();
    // The second tap of a double one comes before the application has answered the first.
    const int count = chance(5) ? 2 : 1;
    m_hand.tapAt(point, count);
    m_taps += count;
    return (count == 1 ? "tap" : "double tap") + describe(point);
}

QString RandomFinger::hold()
{
    const QPointF point = aim();
    m_hand.down(point);
    m_tablet.pass(std::chrono::milliseconds(m_random.bounded(3000)));
    // The view may be taken away from under the finger.
    if (!m_tablet.hasEnded() && chance(10))
        m_hand.press(Qt::Key_Back);
    // Comes even if the application has ended, so that no gesture leaves the finger down for the
    // next one.
    m_hand.up();
    return "hold" + describe(point);
}

QString RandomFinger::drag()
{
    QPointF point = aim();
    QString words = "drag" + describe(point);
    m_hand.down(point);
    for (int moves = 1 + m_random.bounded(5); moves > 0 && !m_tablet.hasEnded(); --moves) {
        // Goes part of the way to a random point, or up to a tenth beyond it: from 100 towards 300
        // the finger may get almost to 320, and so a little outside the window.
        point += (anywhere() - point) * m_random.bounded(1.1);
        words += describe(point);
        m_tablet.clock.advance(16ms);
        m_hand.moveTo(point);
    }
    m_hand.up();
    return words;
}

QString RandomFinger::type()
{
    // Splitting at blanks gives single texts, so the blank itself has to be added as an entry of
    // its own.
    static const QStringList texts =
        QString(
            R"(a Mü 12 -3,5 1e99 99999999999 31.02.2024 <b>&amp;]]> ~|:; {Datum} ../../x '"%1\)")
            .split(' ')
        + QStringList{" ", "😀\u202e", QString(60, 'W')};
    // None of the random texts holds the code, so without this the administrator's menu would stay
    // shut to the finger.
    const bool wantsCode = m_tablet.value("dialog") == "ADMINMENUE" && chance(80);
    const QString text = wantsCode ? adminCode : oneOf(texts);
    m_hand.type(text);
    return "type " + text;
}

// Without this a search field would soon hide every row for good.
QString RandomFinger::erase(QQuickItem& field)
{
    QMetaObject::invokeMethod(&field, "selectAll");
    m_hand.press(Qt::Key_Backspace);
    return "erase";
}

QString RandomFinger::pressKey()
{
    const Qt::Key key = oneOf<Qt::Key>({Qt::Key_Back, Qt::Key_Home, Qt::Key_Return, Qt::Key_Tab,
                                        Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Space});
    m_hand.press(key);
    return "key " + QKeySequence(key).toString();
}

QString RandomFinger::changeSurroundings()
{
    // The wait stands unless one of the branches replaces it: 50 of 100 lines become a position,
    // 15 concern the server or the window's size, and 35 stay a wait.
    QString line = QString("wait %1").arg(m_random.bounded(5000));
    if (chance(50)) {
        // In degrees to either side: about 11 metres, about a kilometre, or far away. With 38 the
        // latitude stays below 90, as 51.3397 + 38 is 89.3397.
        const double reach = oneOf<double>({0.0001, 0.01, 38});
        const double latitude = 51.3397 + reach * (m_random.bounded(2.0) - 1);
        const double longitude = 12.3731 + reach * (m_random.bounded(2.0) - 1);
        line = QString("position %1 %2").arg(latitude, 0, 'f').arg(longitude, 0, 'f');
    } else if (chance(30)) {
        line = oneOf<QString>({"server offline", "server online", "resize 800 1232",
                               "resize 800 1232", "resize 1000 700"});
    }
    m_tablet.run(line);
    return line;
}

QPointF RandomFinger::aim()
{
    // Fetched even when the point is then drawn blindly, so that a dead end is noticed in both
    // cases.
    const QList<QQuickItem*> items = targets();
    if (chance(10))
        return anywhere();

    const QQuickItem* chosen = nullptr;
    int total = 0;
    for (const QQuickItem* item : items) {
        const int weight = weightOf(*item);
        total += weight;
        // Chooses by weight in one pass. With weights 400 and 100 the first item is taken at once,
        // as any number below 400 will do, and the second replaces it in 100 of 500 cases. As the
        // list is not empty and no weight is 0, something is always chosen.
        if (m_random.bounded(total) < weight)
            chosen = item;
    }
    return chosen->mapToScene(
        {m_random.bounded(chosen->width()), m_random.bounded(chosen->height())});
}

QPointF RandomFinger::anywhere()
{
    const QSizeF size = m_tablet.app().window().size();
    return {m_random.bounded(size.width()), m_random.bounded(size.height())};
}

QList<QQuickItem*> RandomFinger::targets()
{
    QList<QQuickItem*> items = viewLookup::touchables(m_tablet.app().window());
    if (items.isEmpty()) {
        m_tablet.waitUntil("a way out of a dead end", [&] {
            items = viewLookup::touchables(m_tablet.app().window());
            return !items.isEmpty();
        });
        // Asks again, so that the list handed out is the present one and not one seen during the
        // wait.
        return targets();
    }
    return items;
}

int RandomFinger::weightOf(const QQuickItem& target) const
{
    static const QHash<QString, int> menuWords{{"NEXT", 400},       {"SAVE", 400},   {"BACK", 40},
                                               {"SKIPFOR", 20},     {"SKIPBACK", 5}, {"BREAK", 2},
                                               {"CHAPTERMENU", 10}, {"ENDE", 30},    {"MENU", 30}};
    // An item without this property gives a null pointer, which passes both tests below and ends
    // at the usual weight.
    const QObject* view = target.property("view").value<QObject*>();
    if (const auto* slot = qobject_cast<const MenuSlot*>(view))
        return menuWords.value(slot->word(), usualWeight);
    // One strip takes the touches for all rows of a list.
    return view && view->inherits("TouchStrip") ? 10 * usualWeight : usualWeight;
}
