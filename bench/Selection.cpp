// Searching and paging among 100,000 addresses of 15 columns.

#include "bench/support/Bench.h"
#include "drive/Tablet.h"
#include "platform/Zlib.h"
#include "platform/files/Files.h"
#include "selection/search/AddressIndex.h"
#include "support/Tools.h"

namespace {

// Sets the paging step in a long list against the same step in a short one, then times typing in
// the search field, and last compares the index's search with grep over the same records. Ratios
// are used where a yardstick runs on the same machine, and a fixed limit for the keystrokes.
constexpr int rounds = 21;

double medianTime(const std::function<void()>& work)
{
    QList<double> times;
    for (int round = 0; round < rounds; ++round)
        times += bench::time(work);
    return bench::median(times);
}

void registerWith(Tablet& tablet, int addresses)
{
    tablet.run(QString("server addresses %1\nregister").arg(addresses));
}

double pagingStep(Tablet& tablet)
{
    return medianTime([&] { tablet.run("tap ButLBDown"); });
}

void measureTyping(Tablet& tablet, const QString& text)
{
    QList<double> times;
    tablet.run("tap SearchTXT");
    for (int round = 0; round < 10; ++round) {
        for (const QChar letter : text)
            times += bench::time([&] { tablet.run("type " + QString(letter)); });
        // Deletes as many characters as were typed, so the next round and the next text start with
        // an empty field. "meißner" gives 14 samples a round, 140 in all.
        for (qsizetype i = 0; i < text.size(); ++i)
            times += bench::time([&] { tablet.run("key Backspace"); });
    }
    bench::report(QString("Keystroke to frame, 95th percentile: \"%1\"").arg(text),
                  bench::percentile(times, 95), 16, "ms");
}

void measureSearch(Tablet& tablet)
{
    const QString records = tablet.scratchPath("records.txt");
    // grep -c counts lines, so the inflated cache is split into lines at its separator first.
    files::replace(
        records,
        zlib::inflate(files::read(tablet.root().folders().addressCache())).replace("|=|", "\n"));
    const AddressIndex index(tablet.root().selection.Adressen, tablet.root().selection.columns);
    for (const QString text : {"e", "meißner", "meier.linden", "e.e"}) {
        size_t hits = 0;
        const double ours =
            medianTime([&] { hits = index.search(text, AddressIndex::Filter::All).size(); });
        const double grep = medianTime([&] {
            // grep gets only the part before the first dot, where a dot would match any character:
            // "meier.linden" becomes "meier". Its time includes starting the process.
            tools::run("grep", {"-ic", text.section('.', 0, 0), records});
        });
        bench::report(QString("Search for \"%1\" against grep -ic").arg(text), ours / grep, 1, "x",
                      QString::asprintf("%.1f ms and %.1f ms, %zu hits", ours, grep, hits));
    }
}

} // namespace

void runBenchmark()
{
    double shortList = 0;
    {
        // The block ends this tablet before the large one is launched, so the two never run side
        // by side.
        Tablet tablet;
        registerWith(tablet, 100);
        shortList = pagingStep(tablet);
    }
    Tablet tablet;
    registerWith(tablet, 100'000);
    const double longList = pagingStep(tablet);
    bench::report("Paging step, 100,000 entries against 100", longList / shortList, 1.2, "x",
                  QString::asprintf("%.1f ms and %.1f ms", longList, shortList));

    for (const QString text : {"meißner", "e.e", "meier.linden"})
        measureTyping(tablet, text);
    measureSearch(tablet);
}
