// Creates and pages through protocols of 10 and of 1,000 pages with 20 commands each. Every time
// runs from the touch to the finished frame. The files go to $TMPDIR, which should be a real disk.

#include "bench/support/Bench.h"
#include "drive/Hand.h"
#include "drive/ViewLookup.h"
#include "platform/files/Files.h"
#include "support/ProtocolStand.h"

#include <malloc.h>

namespace {

// Times the creation of a large protocol, then turns pages in a small and in the large one with
// the same number of taps, and last looks for memory growth. A thousand turns are one full circle
// through 1,000 pages and a hundred circles through 10. The growth is taken over a second circle,
// when every page has been visited once, so what first visits add is left out.
constexpr int turnCount = 1000;

/// Eight text rows, and commands that read them and write to pages all over the document.
QString page(int index, int pageCount)
{
    const QString id = QString("p%1").arg(index);
    QString keys = "PageId=" + id + " & Typ=137 & Titel=Raum {Datum} & Show=true & But4=NEXT";
    if (index % 10 == 0)
        keys += " & Chapter=Kapitel " + id;
    for (int row = 1; row <= 8; ++row)
        keys += QString(" & Desc%1=Zustand %1 & TXT%1=%1").arg(row);

    QList<Command> commands;
    // Five passes of four commands make the 20 of each page.
    for (int n = 0; n < 5; ++n) {
        // The targets lie 37 pages apart and wrap around at the end, so they always exist. Page 0
        // writes to p1, p38, p75, p112 and p149 among 1,000 pages, and to p1, p8, p5, p2 and p9
        // among 10.
        const QString target = QString("p%1").arg((index + 1 + 37 * n) % pageCount);
        commands += {"IF", "TXT1", "=", "1", target, "", "Show", "true", "false"};
        commands += {"IFXM", id + ":TXT2|1", "=|and", "2|1", target, "", "Merker", "ja", "nein"};
        commands += {"MATHC", '|' + id + ":TXT3| * 1,19", "", "", target, "", "Summe"};
        commands += {"SETSEN", "", "", "", target, "", "Notiz", "|Desc4|: |TXT4|"};
    }
    // The last page has no successor, so its last command leads back to the first page; otherwise
    // the turning would stop there. It replaces a command, so the count stays at 20.
    if (index == pageCount - 1)
        commands.last() = {.Typ = "GOTOFW", .TargetValue = "p0"};
    return documents::page(keys, commands);
}

QByteArray templateOf(int pageCount)
{
    QStringList pages;
    for (int index = 0; index < pageCount; ++index)
        pages += page(index, pageCount);
    return documents::templateText(pages);
}

QList<double> turnPages(ProtocolStand& stand)
{
    Hand hand(stand);
    // Looked up once and outside the timing. This relies on the button keeping its place, and
    // every page of the template has NEXT in that slot.
    const QPointF next = viewLookup::touchPoint(stand.app().window(), *stand.root().MenuBar->But4);
    QList<double> times;
    for (int turn = 0; turn < turnCount; ++turn) {
        const int before = stand.protocol().position.PageIndex;
        times += bench::time([&] {
            hand.down(next);
            hand.up();
        });
        // A tap without effect would be quick and flatter the figures, so it ends the benchmark.
        if (stand.protocol().position.PageIndex == before)
            throw Failure("the page has not turned");
    }
    return times;
}

double settledMemory(ProtocolStand& stand)
{
    stand.waitForBackground();
    // Gives freed heap memory back to the system. Otherwise memory that the allocator merely keeps
    // for reuse would look like growth.
    malloc_trim(0);
    return bench::residentMemory();
}

/// From the tap on the template's row, each time in an application that has just been launched.
double creationTime(const QByteArray& text)
{
    QList<double> times;
    for (int round = 0; round < 5; ++round) {
        ProtocolStand stand;
        files::replace(stand.root().folders().protocol() + "/probe.xml", text);
        // The list is replaced by a single entry, so the template is in the first row, which the
        // timed tap hits. Its file name must be that of the file written above.
        stand.root().selection.Protokolle = {{"1", "Probe", "probe.xml", "1.0", "probe"}};
        stand.root().steps.jumpAndHold("ProtokollAuswahl");
        stand.settle();
        times += bench::time([&] { stand.run("tap ZeileP1\nexpect step PageReady"); });
    }
    return bench::median(times);
}

} // namespace

void runBenchmark()
{
    const QByteArray large = templateOf(1000);
    bench::report("Creating and opening 1,000 pages", creationTime(large), 200, "ms",
                  QString::asprintf("template of %.1f MB", large.size() / 1e6));

    ProtocolStand stand;
    stand.start(templateOf(10));
    const QList<double> few = turnPages(stand);
    stand.start(large);
    const QList<double> many = turnPages(stand);
    // Both measurements follow the same settling, so work still under way in the background does
    // not enter the difference.
    const double before = settledMemory(stand);
    turnPages(stand);
    const double growth = settledMemory(stand) - before;

    const double fewP95 = bench::percentile(few, 95);
    const double manyP95 = bench::percentile(many, 95);
    bench::report("Page turn among 10 pages, 95th percentile", fewP95, 16, "ms");
    bench::report("Page turn among 1,000 pages, 95th percentile", manyP95, 16, "ms");
    bench::report(
        "Page turn, 1,000 pages against 10", manyP95 / fewP95, 2, "x",
        QString::asprintf("medians %.1f ms and %.1f ms", bench::median(many), bench::median(few)));
    bench::report("Memory added by 1,000 more page turns", growth, 2, "MB");
}
