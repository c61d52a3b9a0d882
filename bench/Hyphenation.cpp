// Measures German hyphenation on the hand-checked word list: for hyphen-de's patterns, the two
// sets of texlive-lang-german (the standard reformed ones, de-1996, and the experimental ones,
// dehyph-exptl) and their combinations, each with our corrections and the rule that every piece
// keeps a vowel, how many breaks are wrong, right and missed. It prints a table, in which the
// shipped combination is marked, and the load time and memory of the shipped dictionaries; it keeps
// no time limit. With QUARTELLO_WRONG set it lists the words that each breaks wrongly.

#include "bench/support/Bench.h"
#include "platform/text/Hyphenator.h"
#include "support/HyphenationWords.h"

#include <QCoreApplication>

#include <cstdio>

void runBenchmark()
{
    const QString built = QCoreApplication::applicationDirPath() + "/../share/quartello/hyphen/";
    const QString hyphenDe = "/usr/share/hyphen/hyph_de_DE.dic";
    const QString de1996 = built + "hyph_de_1996.dic";
    const QString exptl = built + "hyph_de_exptl.dic";
    const struct {
        const char* name;
        QStringList files;
    } candidates[] = {
        {"hyphen-de", {hyphenDe}},
        {"de-1996", {de1996}},
        {"dehyph-exptl", {exptl}},
        {"de-1996 and hyphen-de", {de1996, hyphenDe}},
        {"dehyph-exptl and hyphen-de", {exptl, hyphenDe}},
        {"de-1996 and dehyph-exptl", {de1996, exptl}},
        {"all three", {de1996, exptl, hyphenDe}},
    };

    // Loading is what a launch waits for in the background before the first text breaks. It is
    // measured first, before other dictionaries have left the allocator memory to reuse.
    QList<double> load, memory;
    for (int round = 0; round < 5; ++round) {
        const double before = bench::residentMemory();
        load += bench::time([&] {
            const Hyphenator shipped;
            shipped.hyphenated("Wohnungseingangstür");
            memory += bench::residentMemory() - before;
        });
    }
    std::printf("Shipped dictionaries: loaded and first word in %.0f ms (median of 5), "
                "%.1f MB while held (most of 5)\n\n",
                bench::median(load), *std::ranges::max_element(memory));
    const QList<hyphenationWords::Word> words = hyphenationWords::read();
    QStringList shipped = Hyphenator::defaultPatternFiles();
    shipped.sort();
    bool first = true;
    for (const auto& [name, files] : candidates) {
        const Hyphenator hyphenator(files);
        hyphenator.hyphenated("Wohnungseingangstür");
        hyphenationWords::Score score;
        const double took =
            bench::time([&] { score = hyphenationWords::measure(hyphenator, words); });
        if (std::exchange(first, false)) {
            std::printf("%lld words, %d correct breaks\n\n"
                        "| patterns | words broken wrongly | wrong breaks | right breaks | missed "
                        "breaks | breaking them all |\n"
                        "|---|---|---|---|---|---|\n",
                        qlonglong(words.size()), score.correct);
        }
        QStringList sorted = files;
        sorted.sort();
        std::printf("| %s%s | %lld | %d | %d | %d | %.0f ms |\n", name,
                    sorted == shipped ? ": shipped" : "", qlonglong(score.wronglyBroken.size()),
                    score.wrong, score.right, score.missed, took);
        if (qEnvironmentVariableIsSet("QUARTELLO_WRONG"))
            std::printf("    %s\n", qPrintable(score.wronglyBroken.join(' ')));
    }
}
