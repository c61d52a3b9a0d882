#include "drive/ViewLookup.h"
#include "pages/amounts/AmountPage.h"
#include "pages/grid/GridPage.h"
#include "support/PageStand.h"
#include "support/ShownText.h"
#include "support/Testing.h"

#include <QFlags>
#include <QQuickItem>
#include <QQuickView>
#include <QTextLayout>

// Every page type with a landlord's long texts, as the window shows it: what each text looks like
// is measured on the items that draw it.
namespace {

/// The items in sight below `item`, and itself, that `wanted` picks.
template <class Wanted>
QList<const QQuickItem*> shownItems(const QQuickItem* item, const Wanted& wanted)
{
    QList<const QQuickItem*> found;
    if (!item->isVisible() || item->opacity() == 0)
        return found;
    if (wanted(item))
        found += item;
    for (const QQuickItem* child : item->childItems())
        found += shownItems(child, wanted);
    return found;
}

QList<const QQuickItem*> shownTexts(const QQuickItem* item)
{
    return shownItems(item, [](const QQuickItem* each) {
        return each->inherits("QQuickText") && !each->property("text").toString().isEmpty();
    });
}

/// The fields whose text wraps, as the user would edit it.
QList<const QQuickItem*> wrappingFields(const QQuickItem* item)
{
    return shownItems(item, [](const QQuickItem* each) {
        return (each->inherits("QQuickTextInput") || each->inherits("QQuickTextEdit"))
               && each->property("wrapMode").toInt() != 0 /* NoWrap */
               && !each->property("text").toString().isEmpty();
    });
}

QQuickItem* pageItem(QQuickItem* item)
{
    if (QString(item->metaObject()->className()).startsWith("PageHostItem"))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = pageItem(child))
            return found;
    }
    return nullptr;
}

qreal real(const QQuickItem* item, const char* name)
{
    return item->property(name).toReal();
}

/// Where the letters stand in the window, wherever the text's box may be.
QRectF letters(const QQuickItem* text)
{
    const QSizeF size(real(text, "contentWidth"), real(text, "contentHeight"));
    const qreal roomX = text->width() - real(text, "leftPadding") - real(text, "rightPadding");
    const qreal roomY = text->height() - real(text, "topPadding") - real(text, "bottomPadding");
    const auto across = Qt::Alignment(text->property("effectiveHorizontalAlignment").toInt());
    const auto down = Qt::Alignment(text->property("verticalAlignment").toInt());
    const qreal x = real(text, "leftPadding")
                    + (across & Qt::AlignRight     ? roomX - size.width()
                       : across & Qt::AlignHCenter ? (roomX - size.width()) / 2
                                                   : 0);
    const qreal y = real(text, "topPadding")
                    + (down & Qt::AlignBottom    ? roomY - size.height()
                       : down & Qt::AlignVCenter ? (roomY - size.height()) / 2
                                                 : 0);
    return text->mapRectToScene(QRectF(QPointF(x, y), size));
}

/// What of the item the clipping around it leaves in sight.
QRectF inSight(const QQuickItem* item, QRectF rect)
{
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->clip())
            rect &= outer->mapRectToScene(QRectF(0, 0, outer->width(), outer->height()));
    }
    return rect & QRectF(0, 0, item->window()->width(), item->window()->height());
}

/// The places where a plain text's lines break, as Qt Quick lays them out.
QList<int> lineBreaks(const QQuickItem* text)
{
    QTextLayout layout(text->property("text").toString(), text->property("font").value<QFont>());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal room = text->width() - real(text, "leftPadding") - real(text, "rightPadding");
    QList<int> breaks;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room);
        if (line.textStart() > 0)
            breaks += line.textStart();
    }
    layout.endLayout();
    return breaks;
}

QString describe(const QQuickItem* text)
{
    return "\"" + text->property("text").toString().remove(QChar::SoftHyphen).left(40) + "\"";
}

/// The faults of the texts that are shown, each a line.
QStringList faults(const QQuickItem* page)
{
    QStringList found;
    const QList<const QQuickItem*> texts = shownTexts(page);
    QList<QRectF> seen;
    for (const QQuickItem* text : texts) {
        const QVariant caption = text->property("caption");
        const int least = caption.isValid() && !caption.toBool() ? 18 : 14;
        const int size = drawnPixelSize(text);
        if (size < least)
            found += describe(text) + QString(" is %1 px").arg(size);
        if (text->property("truncated").toBool())
            found += describe(text) + " is cut";
        const QString shown = text->property("text").toString();
        if (text->property("textFormat").toInt() == 0 /* Text.PlainText */) {
            for (const int at : lineBreaks(text)) {
                // A zero-width space is where a text offers a break that no rule of lines sees.
                const QChar before = shown[at - 1];
                if (!before.isSpace() && before != QChar::SoftHyphen && before != '-'
                    && before != QChar(0x200b))
                    found += describe(text) + " breaks inside a syllable at " + shown.mid(at, 8);
            }
        }
        seen += inSight(text, letters(text));
    }
    // A field is not hyphenated: it breaks between words, and gets smaller for a long word.
    for (const QQuickItem* field : wrappingFields(page)) {
        const QString shown = field->property("text").toString();
        const int size = field->property("font").value<QFont>().pixelSize();
        if (size < 18)
            found += describe(field) + QString(" is %1 px").arg(size);
        for (const int at : lineBreaks(field)) {
            if (!shown[at - 1].isSpace() && shown[at - 1] != '-')
                found += describe(field) + " breaks inside a word at " + shown.mid(at, 8);
        }
    }
    for (qsizetype one = 0; one < texts.size(); ++one) {
        for (qsizetype other = one + 1; other < texts.size(); ++other) {
            const QRectF both = seen[one] & seen[other];
            if (both.width() > 1 && both.height() > 1)
                found += describe(texts[one]) + " overlaps " + describe(texts[other]);
        }
    }
    return found;
}

TEST(LongTexts, NeitherShrinkNorBreakInsideASyllableNorOverlapNorGetCut)
{
    PageStand stand;
    const ProtocolDocument& document = stand.openPageTypes("Langtexte.xml");
    for (int typ = 1; typ <= 144; ++typ) {
        SCOPED_TRACE(testing::Message() << "type " << typ);
        stand.show(document.GetPage(QString("typ%1").arg(typ)));
        QQuickItem* page = pageItem(stand.app().window().rootObject());
        ASSERT_TRUE(page);
        EXPECT_EQ(faults(page), QStringList());

        // Scrolled to its end, a grid or a list of amounts still shows its column captions.
        QStringList captionTexts;
        if (const auto* grid = qobject_cast<const GridPage*>(stand.root().PTY.data())) {
            for (const Label* caption : grid->captions)
                captionTexts += caption->shownText();
        }
        if (qobject_cast<const AmountPage*>(stand.root().PTY.data()))
            captionTexts = {"Position", "Einzelpreis", "Anzahl", "Betrag in €", "Wert"};
        const auto captions = [&] {
            QList<QRectF> places;
            for (const QQuickItem* text : shownTexts(page)) {
                if (captionTexts.contains(text->property("text").toString()))
                    places += inSight(text, letters(text));
            }
            return places;
        };
        const QList<QRectF> unscrolled = captions();
        for (QQuickItem* area : PageStand::scrollAreas(page))
            stand.scrollToEnd(*area);
        EXPECT_EQ(captions(), unscrolled);
        EXPECT_EQ(faults(page), QStringList());
    }
}

// Where a grid's question stands above the remark field, its last line, the grey second one where
// the row has it, keeps clear of the field's frame: by the same gap in the design at every size.
TEST(LongTexts, AGridQuestionKeepsClearOfTheRemarkFieldBelowIt)
{
    PageStand stand;
    const ProtocolDocument& document = stand.openPageTypes("Langtexte.xml");
    QMap<QString, qreal> gaps;
    for (const char* size : {"800 1232", "1280 800"}) {
        stand.run(QString("resize ") + size);
        const QQuickView& window = stand.app().window();
        const qreal scale = viewLookup::fromDesign(window, {0, 1000}).y()
                            - viewLookup::fromDesign(window, {0, 0}).y();
        for (const GridPage::Type& type : GridPage::types()) {
            if (type.row.remark != GridRow::Remark::Column)
                continue;
            stand.show(document.GetPage(QString("typ%1").arg(type.typ)));
            const auto* grid = qobject_cast<const GridPage*>(stand.root().PTY.data());
            ASSERT_TRUE(grid);
            int measured = 0;
            for (qsizetype index = 0; index < grid->rows.size(); ++index) {
                const GridRow& row = *grid->rows[index];
                const QQuickItem* text =
                    viewLookup::drawing(window, row.secondLine ? *row.secondLine : *row.question);
                const QQuickItem* field = viewLookup::drawing(window, *row.TXT);
                if (!text || !field)
                    continue;
                const QString where = QString("type %1, row %2").arg(type.typ).arg(index + 1);
                const qreal gap =
                    (field->mapRectToScene(field->boundingRect()).top() - letters(text).bottom())
                    * 1000 / scale;
                EXPECT_GE(gap, 6) << where.toStdString() << " at " << size;
                if (gaps.contains(where)) {
                    EXPECT_NEAR(gap, gaps[where], 1) << where.toStdString() << " at " << size;
                }
                gaps[where] = gap;
                ++measured;
            }
            EXPECT_GE(measured, 2) << "type " << type.typ << " at " << size;
        }
    }
}

// An answer to a photo question that is longer than the whole row wraps within the row.
TEST(LongTexts, APhotoAnswerLongerThanItsRowWrapsInIt)
{
    PageStand stand;
    for (const char* size : {"800 1232", "1280 800"}) {
        SCOPED_TRACE(size);
        stand.run(QString("resize ") + size);
        stand.show(128, {{"Desc", "Parkett"},
                         {"Label1", "Gewährleistungsanspruch gegenüber dem Handwerksbetrieb wegen "
                                    "der mangelhaften Versiegelung des Parketts im gesamten "
                                    "Wohnzimmer und Flur"},
                         {"Label2", "funktionstüchtig"}});
        EXPECT_TRUE(showsWhole(stand, "PTY.Label1TXT", 3, 22, "PTY"));
        EXPECT_TRUE(showsWhole(stand, "PTY.Label2TXT", 1, 22, "PTY"));
    }
}

} // namespace
