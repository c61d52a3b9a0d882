#include "platform/text/Hyphenator.h"
#include "platform/text/Syllables.h"
#include "support/HyphenationWords.h"
#include "support/Testing.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <hyphen.h>

// GCC announces AddressSanitizer by a macro, Clang only as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define LEAKS_CHECKED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LEAKS_CHECKED
#endif
#endif
#ifdef LEAKS_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace {

/// Shows the soft hyphens as "-", which the words below do not hold.
QString visible(QString text)
{
    return text.replace(QChar(0x00AD), '-');
}

/// A whole dictionary, as libhyphen loads it. It loses the memory of a pattern that a later one
/// for the same string replaces, which is not this program's leak.
HyphenDict* wholeDictionary(const QString& file)
{
#ifdef LEAKS_CHECKED
    __lsan_disable();
#endif
    HyphenDict* whole = hnj_hyphen_load(file.toLocal8Bit());
#ifdef LEAKS_CHECKED
    __lsan_enable();
#endif
    return whole;
}

/// Where a whole dictionary breaks the word, which has only letters of Latin-1.
QSet<qsizetype> wholeBreaks(HyphenDict* whole, const QString& word)
{
    const QByteArray spelt = word.toLower().toLatin1();
    std::vector<char> hyphens(std::size_t(spelt.size()) + 5);
    char** replacements = nullptr;
    int* positions = nullptr;
    int* cuts = nullptr;
    hnj_hyphen_hyphenate3(whole, spelt.data(), int(spelt.size()), hyphens.data(), nullptr,
                          &replacements, &positions, &cuts, 2, 2, 2, 2);
    EXPECT_FALSE(replacements) << word.toStdString();
    QSet<qsizetype> breaks;
    for (qsizetype at = 0; at + 1 < word.size(); ++at) {
        if (hyphens[std::size_t(at)] & 1)
            breaks.insert(at + 1);
    }
    return breaks;
}

} // namespace

TEST(Hyphenator, BreaksGermanWordsAtTheirSyllables)
{
    const Hyphenator hyphenator;
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Gewährleistungsanspruch", "Ge-währ-leis-tungs-an-spruch"},
        {"instandsetzungsbedürftig", "in-stand-set-zungs-be-dürf-tig"},
        {"ausgezeichnet", "aus-ge-zeich-net"},
        // Capitals keep their place; the patterns know only small letters.
        {"WOHNUNGSÜBERGABE", "WOH-NUNGS-ÜBER-GA-BE"},
        {"Überprüfung der Wohnungseingangstürschließanlage einschließlich Sicherheitszylinder",
         "Über-prü-fung der Woh-nungs-ein-gangs-tür-schließ-an-la-ge ein-schließ-lich "
         "Si-cher-heits-zy-lin-der"},
        // Short words, numbers and signs stay as they are, and so do the parts of a compound.
        {"Dr. Schmidt, 3. OG links: 20418,7 kWh", "Dr. Schmidt, 3. OG links: 20418,7 kWh"},
        {"Wasser-Zählerstand", "Was-ser-Zäh-ler-stand"},
        // A letter that the patterns cannot know leaves its word whole.
        {"Yılmazstraße Zählerstand", "Yılmazstraße Zäh-ler-stand"},
        // Where the patterns would leave a piece without a vowel, it joins a neighbour.
        {"Bürgeramt Kautionsrückzahlung Ersatzschlüssel Dachgeschosswohnung Außenanlage",
         "Bür-ger-amt Kau-ti-ons-rück-zah-lung Er-satz-schlüs-sel Dach-ge-schoss-woh-nung "
         "Au-ßen-an-la-ge"},
        // Where the patterns misplace a compound's joint, a correction holds.
        {"Zwischenablesung zufriedenstellende Schimmelsanierung Außenwandecke Außenecken",
         "Zwi-schen-ab-le-sung zu-frie-den-stel-len-de Schim-mel-sa-nie-rung Au-ßen-wand-ecke "
         "Au-ßen-ecken"},
        {"NACHTSPEICHERZÄHLER Internetanbieter Spülenausschnitt",
         "NACHT-SPEI-CHER-ZÄH-LER In-ter-net-an-bie-ter Spü-len-aus-schnitt"},
        {"Schlüsseleinwurf Kellerecke Wohnessbereich",
         "Schlüs-sel-ein-wurf Kel-ler-ecke Wohn-ess-be-reich"},
        // Addresses stay whole.
        {"Hausverwaltung: verwaltung@wohnbau-lindenhof.de, "
         "https://www.wohnbau-lindenhof.de/kontakt",
         "Haus-ver-wal-tung: verwaltung@wohnbau-lindenhof.de, "
         "https://www.wohnbau-lindenhof.de/kontakt"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(visible(hyphenator.hyphenated(text)), shown) << text;
}

TEST(Hyphenator, LeavesMarkupAndAnAuthorsOwnHyphensAlone)
{
    const Hyphenator hyphenator;
    EXPECT_EQ(visible(hyphenator.hyphenated(
                  "<b style=\"Schriftgewicht\">Zählerstand</b> &nbsp;Mietvertrag",
                  Hyphenator::Format::Markup)),
              "<b style=\"Schriftgewicht\">Zäh-ler-stand</b> &nbsp;Miet-ver-trag");
    const QString own = QString("Zähler%1stand und Gewährleistung").arg(QChar(0x00AD));
    EXPECT_EQ(hyphenator.hyphenated(own), own);
    // Each text is kept once hyphenated, for each format on its own.
    const QString tagged = "<Schriftgewicht>";
    EXPECT_EQ(hyphenator.hyphenated(tagged, Hyphenator::Format::Markup), tagged);
    EXPECT_EQ(visible(hyphenator.hyphenated(tagged)), "<Schrift-ge-wicht>");
    EXPECT_EQ(hyphenator.hyphenated(tagged, Hyphenator::Format::Markup), tagged);
}

TEST(Hyphenator, WithoutPatternsShowsTextsAsTheyAre)
{
    const Hyphenator none({QDir::temp().filePath("no-such-patterns.dic")});
    EXPECT_EQ(none.hyphenated("Gewährleistungsanspruch"), "Gewährleistungsanspruch");
    // Half the dictionaries would bring back the wrong breaks of the other half.
    QStringList half = Hyphenator::defaultPatternFiles();
    half.back() = QDir::temp().filePath("no-such-patterns.dic");
    const Hyphenator some(half);
    EXPECT_EQ(some.hyphenated("Gewährleistungsanspruch"), "Gewährleistungsanspruch");
}

// The hyphenator loads only the patterns that the words at hand need, since the whole dictionary
// takes seconds to load. This holds it to the whole dictionary's answers for the demo's words.
TEST(Hyphenator, AgreesWithTheWholeDictionary)
{
    QStringList words;
    for (const QString& name : QDir(sourcePath("demo/templates")).entryList({"*.xml"})) {
        QFile file(sourcePath("demo/templates/" + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        static const QRegularExpression word("\\p{L}{5,}");
        for (const auto& match : word.globalMatch(QString::fromUtf8(file.readAll())))
            words.append(match.captured());
    }
    words.removeDuplicates();
    ASSERT_GT(words.size(), 500);

    const Hyphenator hyphenator;
    hyphenator.prepare(words);
    std::vector<HyphenDict*> wholes;
    for (const QString& file : Hyphenator::defaultPatternFiles()) {
        wholes.push_back(wholeDictionary(file));
        ASSERT_TRUE(wholes.back()) << file.toStdString();
    }
    ASSERT_EQ(wholes.size(), 2U);
    int hyphenatedWords = 0;
    for (const QString& word : words) {
        if (std::ranges::any_of(word, [](QChar c) { return c.unicode() > 0xFF; }))
            continue;
        // Breaks where every dictionary breaks.
        QSet<qsizetype> agreed = wholeBreaks(wholes.front(), word);
        for (HyphenDict* whole : wholes)
            agreed.intersect(wholeBreaks(whole, word));
        QList<qsizetype> breaks(agreed.cbegin(), agreed.cend());
        std::ranges::sort(breaks);
        QString expected = word;
        const QList<qsizetype> kept =
            syllables::withVowels(word, syllables::corrected(word, breaks));
        for (auto start = kept.crbegin(); start != kept.crend(); ++start)
            expected.insert(*start, '-');
        hyphenatedWords += expected != word;
        EXPECT_EQ(visible(hyphenator.hyphenated(word)), expected);
    }
    for (HyphenDict* whole : wholes)
        hnj_hyphen_free(whole);
    EXPECT_GT(hyphenatedWords, words.size() / 2);
}

// The hand-checked list holds the long words of the demo's templates and many more of handovers,
// each with every place where a German reader accepts a break.
TEST(Hyphenator, PutsNoWrongBreakIntoTheHandCheckedWords)
{
    const QList<hyphenationWords::Word> words = hyphenationWords::read();
    ASSERT_GT(words.size(), 400);
    const hyphenationWords::Score score = hyphenationWords::measure(Hyphenator(), words);
    EXPECT_EQ(score.wrong, 0) << score.wronglyBroken.join(' ').toStdString();
    // Not breaking at all would put no wrong break either.
    EXPECT_GT(score.right, score.correct * 95 / 100);
}
