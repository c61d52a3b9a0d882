// Turns through the demo's templates of all page types, several times, and times each arrival from
// the touch to the finished frame: once with short texts, once with long ones.

#include "bench/support/Bench.h"
#include "core/data/Rows.h"
#include "drive/Hand.h"
#include "drive/Tablet.h"
#include "drive/ViewLookup.h"
#include "platform/Failure.h"

namespace {

// For each set of texts, opens its template in a new application, turns forward to the end, and
// then goes back and forth, collecting the times by page type. The first pass is kept apart as
// well, since it holds the first visits. The reports then pool the times of all types or pick the
// slowest type, and a table of both sets closes the output.
constexpr int rounds = 21;
constexpr double frameLimit = 16;

using TimesByType = QMap<int, QList<double>>;

struct TextSet {
    QString name;
    QString templateFile;
};

// The table pairs these names with the measured sets by position, so the measurements must run in
// this order.
const QList<TextSet> textSets{{"short texts", "Seitentypen.xml"}, {"long texts", "Langtexte.xml"}};

void openTemplate(Tablet& tablet, const QString& file)
{
    tablet.run("register\ntap ZeileA1");
    const QList<TemplateRow>& templates = tablet.root().selection.Protokolle;
    const auto entry = std::ranges::find(templates, file, &TemplateRow::Datei);
    if (entry == templates.end())
        throw Failure("the landlord offers no " + file);
    const QString title = entry->Titel;
    // Only these ten rows are searched and nothing scrolls, so the template has to be among them.
    // Of two with the same title, the upper one would be opened.
    for (int row = 1; row <= 10; ++row) {
        const QString name = QString("ZeileP%1").arg(row);
        if (tablet.value(name + ".P1") == title) {
            tablet.run("tap " + name + "\nwait step PageReady");
            return;
        }
    }
    throw Failure("the template list does not show " + title);
}

void turnThrough(Tablet& tablet, const QString& word, TimesByType& times)
{
    Hand hand(tablet);
    // Turns until the menu no longer offers the word, so the number of pages need not be known.
    // The template must therefore lack NEXT on its last page and BACK on its first, or the loop
    // would not end.
    for (;;) {
        const QList<MenuSlot*> menu = tablet.root().MenuBar->slotsFromLeft();
        const auto slot = std::ranges::find_if(
            menu, [&](const MenuSlot* candidate) { return candidate->word() == word; });
        if (slot == menu.end())
            return;
        // The turn begins with the touch; finding where to touch is the benchmark's own work.
        const QPointF point = viewLookup::touchPoint(tablet.app().window(), **slot);
        const double time = bench::time([&] {
            hand.down(point);
            hand.up();
        });
        // The type is read after the turn, so the time belongs to the page arrived at, not to the
        // one left.
        times[tablet.root().protocol.PageTyp] += time;
        // Nobody turns pages faster than they are saved.
        tablet.waitForBackground();
    }
}

void reportTogether(const QString& what, const TimesByType& timesByType)
{
    // All times weigh the same here, so a type with more pages counts for more.
    QList<double> together;
    for (const QList<double>& times : timesByType)
        together += times;
    bench::report(what, bench::percentile(together, 95), frameLimit, "ms",
                  QString::asprintf("the median is %.1f ms", bench::median(together)));
}

void reportSlowest(const QString& what, const TimesByType& timesByType, int percent)
{
    // One figure for each type, so that a slow type is not hidden among many quick ones. With 50
    // percent it is the type's median.
    QMap<int, double> figures;
    for (const auto& [typ, times] : timesByType.asKeyValueRange())
        figures[typ] = bench::percentile(times, percent);
    QStringList misses;
    for (const auto& [typ, figure] : figures.asKeyValueRange()) {
        // Types above the limit are listed with their figure, rounded: type 143 at 18.4 ms reads
        // "143 (18)".
        if (figure > frameLimit)
            misses += QString::asprintf("%d (%.0f)", typ, figure);
    }
    // The result is dereferenced, so at least one turn must have been timed. If two types are
    // equally slow, the lower number is named.
    const auto slowest = std::max_element(figures.begin(), figures.end());
    bench::report(what, *slowest, frameLimit, "ms",
                  QString::asprintf("type %d; the median of %lld types is %.1f ms", slowest.key(),
                                    figures.size(), bench::median(figures.values()))
                      + (misses.isEmpty() ? ""
                                          : QString::asprintf("; %lld above: ", misses.size())
                                                + misses.join(", ")));
}

/// Median and 95th percentile of each type, a column pair for each set of texts.
void printTable(const QList<TimesByType>& sets)
{
    QString head = "type";
    for (const TextSet& set : textSets.first(sets.size()))
        head += QString("  %1").arg(set.name + ": median, p95", 26);
    std::puts(head.toUtf8());
    // The rows follow the types of the first set. A type that a later set lacks gets a dash there.
    for (const int typ : sets.first().keys()) {
        QString line = QString("%1").arg(typ, 4);
        for (const TimesByType& set : sets) {
            const QList<double> times = set.value(typ);
            line += times.isEmpty() ? QString("%1").arg("-", 28)
                                    : QString::asprintf("%18.1f ms %5.1f ms", bench::median(times),
                                                        bench::percentile(times, 95));
        }
        std::puts(line.toUtf8());
    }
    std::fflush(stdout);
}

} // namespace

void runBenchmark()
{
    QList<TimesByType> sets;
    for (const TextSet& set : textSets) {
        // A new application for each set, so that its first visits are not helped by the pages of
        // the set before.
        Tablet tablet;
        openTemplate(tablet, set.templateFile);
        TimesByType first;
        turnThrough(tablet, "NEXT", first);
        TimesByType all = first;
        // The first pass ended on the last page, so odd rounds go back and even ones forward: ten
        // each way after the first.
        for (int round = 1; round < rounds; ++round)
            turnThrough(tablet, round % 2 ? "BACK" : "NEXT", all);

        const QString of = ", " + set.name;
        reportTogether("Tap to frame, 95th percentile of all turns" + of, all);
        reportTogether("Tap to frame, 95th percentile of the first visits" + of, first);
        reportSlowest("Tap to frame, median of the slowest page type" + of, all, 50);
        reportSlowest("Tap to frame, 95th percentile of the slowest page type" + of, all, 95);
        sets += all;
    }
    printTable(sets);
}
