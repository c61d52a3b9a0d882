// Scanning and listing with 10,000 items in each list, in a running protocol.

#include "bench/support/Bench.h"
#include "support/ProtocolStand.h"

namespace {

// Runs one protocol of four pages over two item lists, and goes forward from page to page with
// NEXT. Types 113 and 114 get scans; 115 and 116 get the opening and the gliding of the list. Each
// measurement ends on the page where it began, so the page order in the template must match the
// order of the calls.
constexpr int itemCount = 10'000;
constexpr double frameLimit = 16;

QString itemList(const QString& block, const QString& stem)
{
    QString items;
    for (int n = 0; n < itemCount; ++n) {
        // The stem starts each key: with LDB, item 7 gets LDBT=Artikel 7 and LDBD=400127.
        items +=
            "<ITEM>"
            + documents::keys(QString("%1T=Artikel %2 & %1B=weiß, mit Halterung & %1I=Regal 7 & "
                                      "%1D=40012%2 & %1V=3 & %1A1=gebraucht & %1A2=Küche")
                                  .arg(stem)
                                  .arg(n))
            + "</ITEM>";
    }
    return QString("<%1><ITEMS>%2</ITEMS></%1>").arg(block, items);
}

void report(const QString& what, const QList<double>& times)
{
    bench::report(what + ", 95th percentile", bench::percentile(times, 95), frameLimit, "ms",
                  QString::asprintf("the median is %.1f ms", bench::median(times)));
}

void measureScans(Tablet& tablet, int typ)
{
    QList<double> times;
    for (int scan = 0; scan < 200; ++scan) {
        // Steps of 37 spread the scans over the list without repeating a number: from 400129999
        // for the first to 400122636 for the last. Beyond 271 scans the index would fall below
        // zero.
        const QString number = QString("40012%1").arg(itemCount - 1 - scan * 37);
        times += bench::time([&] { tablet.run("type " + number + "\nkey Enter"); });
        tablet.run("expect PTY.LD " + number + "\nexpect PTY.Stepper.Val 4");
        // The store is written in the background while the next scans come.
        tablet.pass(200ms);
    }
    report(QString("Scan to frame on type %1").arg(typ), times);
}

void measureList(Tablet& tablet, int typ)
{
    QList<double> arrivals;
    for (int round = 0; round < 40; ++round) {
        // Going back and settling stay outside the time, which covers only the way forward.
        tablet.run("menu BACK\nwait idle");
        arrivals += bench::time([&] { tablet.run("menu NEXT"); });
    }
    tablet.run(QString("expect Pages.Page%1.SlidePane.rowCount %2").arg(typ).arg(itemCount));
    report(QString("Tap to frame of the item list, type %1").arg(typ), arrivals);

    QList<double> glides;
    for (int flick = 0; flick < 5; ++flick) {
        // Each flick is followed by 30 timed passes of 25 ms, so the list has 750 ms to glide
        // before the next drag. That makes 150 samples in all.
        tablet.run("drag 400,1000 400,940 400,880");
        for (int tick = 0; tick < 30; ++tick)
            glides += bench::time([&] { tablet.pass(25ms); });
    }
    report(QString("A frame of the gliding list, type %1").arg(typ), glides);
}

} // namespace

void runBenchmark()
{
    QStringList pages;
    for (const int typ : {113, 115, 114, 116})
        pages += documents::page(QString("Typ=%1 & Show=true & But1=BACK & But4=NEXT").arg(typ));
    ProtocolStand stand;
    stand.start(documents::templateText(pages, itemList("LocalDatabase", "LDB")
                                                   + itemList("LocalDatabaseEXT", "LDBE")));
    stand.run("wait step PageReady\nwait idle");

    measureScans(stand, 113);
    stand.run("menu NEXT");
    measureList(stand, 115);
    stand.run("menu NEXT");
    measureScans(stand, 114);
    stand.run("menu NEXT");
    measureList(stand, 116);
}
