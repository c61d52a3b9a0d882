// Turns through the demo's template of all page types, several times, and times each arrival.

#include "bench/support/Bench.h"
#include "drive/Tablet.h"

namespace {

constexpr int rounds = 21;
constexpr double frameLimit = 16;

using TimesByType = QMap<int, QList<double>>;

void turnThrough(Tablet& tablet, const QString& word, TimesByType& times)
{
    const auto offered = [&] {
        return std::ranges::any_of(tablet.root().MenuBar->slotsFromLeft(),
                                   [&](const MenuSlot* slot) { return slot->word() == word; });
    };
    while (offered()) {
        const double time = bench::time([&] { tablet.run("menu " + word); });
        times[tablet.root().protocol.PageTyp] += time;
        // Nobody turns pages faster than they are saved.
        tablet.waitForBackground();
    }
}

void reportTogether(const QString& what, const TimesByType& timesByType)
{
    QList<double> together;
    for (const QList<double>& times : timesByType)
        together += times;
    bench::report(what, bench::percentile(together, 95), frameLimit, "ms",
                  QString::asprintf("the median is %.1f ms", bench::median(together)));
}

void reportSlowest(const QString& what, const TimesByType& timesByType, int percent)
{
    QMap<int, double> figures;
    for (const auto& [typ, times] : timesByType.asKeyValueRange())
        figures[typ] = bench::percentile(times, percent);
    QStringList misses;
    for (const auto& [typ, figure] : figures.asKeyValueRange()) {
        if (figure > frameLimit)
            misses += QString::asprintf("%d (%.0f)", typ, figure);
    }
    const auto slowest = std::max_element(figures.begin(), figures.end());
    bench::report(what, *slowest, frameLimit, "ms",
                  QString::asprintf("type %d; the median of %lld types is %.1f ms", slowest.key(),
                                    figures.size(), bench::median(figures.values()))
                      + (misses.isEmpty() ? "" : "; above: " + misses.join(", ")));
}

} // namespace

void runBenchmark()
{
    Tablet tablet;
    tablet.run("register\ntap ZeileA1\ntap ZeileP2\nwait step PageReady");

    TimesByType first;
    turnThrough(tablet, "NEXT", first);
    TimesByType all = first;
    for (int round = 1; round < rounds; ++round)
        turnThrough(tablet, round % 2 ? "BACK" : "NEXT", all);

    reportTogether("Tap to frame, 95th percentile of all turns", all);
    reportTogether("Tap to frame, 95th percentile of the first visits", first);
    reportSlowest("Tap to frame, median of the slowest page type", all, 50);
    reportSlowest("Tap to frame, 95th percentile of the slowest page type", all, 95);
}
