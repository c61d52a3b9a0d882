#include "pages/numberpad/NumberPadPage.h"
#include "drive/ViewLookup.h"
#include "support/PageStand.h"
#include "support/ShownText.h"
#include "support/Testing.h"

#include <QQuickItem>
#include <QQuickView>

namespace {

QRectF inWindow(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// The text item in the field's frame that shows its value.
const QQuickItem* shownValue(const QQuickItem* frame)
{
    for (const QQuickItem* child : frame->childItems()) {
        if (child->inherits("QQuickText"))
            return child;
    }
    return nullptr;
}

/// What is wrong with how the field shows `value`: all of it, from its first digit, at the size
/// of every text, within the field.
QStringList faults(const QQuickItem* frame, const QString& value)
{
    const QQuickItem* text = shownValue(frame);
    if (!text)
        return {"no text"};
    QStringList found;
    if (text->property("text").toString().remove(QChar(0x200b)) != value)
        found += "shows " + text->property("text").toString();
    if (text->property("truncated").toBool())
        found += "is cut";
    if (const int size = drawnPixelSize(text); size != 22)
        found += QString("is %1 px").arg(size);
    // The value is made to be longer than one line.
    if (text->property("lineCount").toInt() < 2)
        found += "takes one line";
    const qreal letters = text->property("contentHeight").toReal()
                          + text->property("topPadding").toReal()
                          + text->property("bottomPadding").toReal();
    if (letters > text->height() + 0.5 || !inWindow(frame).contains(inWindow(text)))
        found += "reaches beyond the field";
    return found;
}

} // namespace

// A value longer than its field takes more lines, as in a text field, and stays in sight while it
// is edited above the pad.
TEST(NumberPadPage, ALongValueIsShownWholeAtTheUsualSize)
{
    const QString value = "1-4471/02-7738/15-2026/11-0042";
    PageStand stand;
    const QQuickView& window = stand.app().window();
    for (const char* size : {"800 1232", "1280 800"}) {
        stand.run(QString("resize ") + size);
        for (const NumberPadPage::Type& type : NumberPadPage::types()) {
            SCOPED_TRACE(testing::Message() << size << ", type " << type.typ);
            PageStand::Keys keys;
            for (int n = 2; n < 2 + type.numberFields; ++n)
                keys[QString("TXT%1").arg(n)] = value;
            stand.show(type.typ, keys);
            const auto* page = qobject_cast<const NumberPadPage*>(stand.root().PTY.data());
            ASSERT_TRUE(page);
            for (const NumberField* field : page->numberFields)
                EXPECT_EQ(faults(viewLookup::drawing(window, *field), value), QStringList());

            const NumberField& last = *page->numberFields.last();
            stand.run("tap PTY." + last.name() + "But\ntap NumericKey.But7");
            const QQuickItem* frame = viewLookup::drawing(window, last);
            EXPECT_EQ(faults(frame, value + "7"), QStringList());
            QRectF sight = inWindow(viewLookup::drawing(window, *stand.root().NumericKey));
            sight = QRectF(0, 0, window.width(), sight.top());
            for (const QQuickItem* outer = frame->parentItem(); outer;
                 outer = outer->parentItem()) {
                if (outer->clip())
                    sight &= inWindow(outer);
            }
            EXPECT_TRUE(sight.contains(inWindow(frame)));
        }
    }
}
