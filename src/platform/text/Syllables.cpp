#include "platform/text/Syllables.h"

#include <QString>

#include <algorithm>
#include <string_view>

namespace {

bool isVowel(QChar letter)
{
    return QStringView(u"aeiouyäöüéèêàáâíìîóòôúùû").contains(letter.toLower());
}

bool hasVowel(QStringView piece)
{
    return std::ranges::any_of(piece, isVowel);
}

/// Whether these consonants may begin a German syllable.
bool beginsSyllable(QStringView consonants)
{
    static const QStringList clusters = {"bl",   "br",  "ch", "dr",  "fl",   "fr",   "gl",   "gn",
                                         "gr",   "kl",  "kn", "kr",  "pf",   "pfl",  "pfr",  "ph",
                                         "pl",   "pr",  "qu", "sch", "schl", "schm", "schn", "schr",
                                         "schw", "sk",  "sl", "sm",  "sn",   "sp",   "spl",  "spr",
                                         "st",   "str", "th", "tr",  "ts",   "tsch", "wr",   "zw"};
    return consonants.size() == 1 || clusters.contains(consonants.toString().toLower());
}

/// Parts of words, hyphenated as they should be. Each spans the joint that the patterns get wrong
/// and is long enough not to turn up inside unrelated words. Most are joints before a part that
/// begins with a vowel, where every set of patterns carries the letter before it over
/// ("Kel-le-re-cke"): letters alone do not tell such a joint from "Stre-cke". Where they do not
/// tell two readings apart, only the break that both have is kept ("Mieten-de": the end of a
/// tenancy, or those who rent).
constexpr std::u16string_view corrections[] = {
    u"bal-kon-ent",      u"bel-an-schluss",    u"den-stel-len",   u"guss-as-phalt",
    u"hal-ben",          u"ler-ecke",          u"li-no-le-um",    u"luft-ent",
    u"mel-sa-nie-rung",  u"mieten-de",         u"net-an-bie-ter", u"rad-ab-stell",
    u"schen-ab-le-sung", u"senk-au-to-ma-tik", u"spei-cher",      u"spü-len-aus",
    u"s-sel-ein",        u"tür-ecke",          u"tür-zar-ge",     u"vlies-ta-pe-te",
    u"wand-ab",          u"wand-ecke",         u"wand-ober",      u"wohn-ecke",
    u"wohn-ess",         u"ßen-ecke",
};

} // namespace

QList<qsizetype> syllables::corrected(QStringView word, QList<qsizetype> breaks)
{
    struct Correction {
        QString letters;
        /// Where it breaks, counted from its first letter.
        QList<qsizetype> breaks;
    };
    static const QList<Correction> parsed = [] {
        QList<Correction> all;
        for (std::u16string_view correction : corrections) {
            Correction& each = all.emplace_back();
            for (char16_t c : correction) {
                if (c == u'-')
                    each.breaks.append(each.letters.size());
                else
                    each.letters += QChar(c);
            }
        }
        return all;
    }();

    const QString small = word.toString().toLower();
    for (const Correction& correction : parsed) {
        for (qsizetype start = small.indexOf(correction.letters); start >= 0;
             start = small.indexOf(correction.letters, start + correction.letters.size())) {
            const qsizetype end = start + correction.letters.size();
            breaks.removeIf([&](qsizetype at) { return at > start && at < end; });
            for (qsizetype at : correction.breaks)
                breaks.append(start + at);
        }
    }
    std::ranges::sort(breaks);
    return breaks;
}

QList<qsizetype> syllables::withVowels(QStringView word, QList<qsizetype> breaks)
{
    auto piece = [&](qsizetype number) {
        const qsizetype start = number == 0 ? 0 : breaks[number - 1];
        const qsizetype end = number == breaks.size() ? word.size() : breaks[number];
        return word.sliced(start, end - start);
    };
    for (qsizetype number = 0; number <= breaks.size() && !breaks.isEmpty();) {
        const QStringView here = piece(number);
        if (hasVowel(here)) {
            ++number;
            continue;
        }
        bool joinsNext = number == 0;
        if (number > 0 && number < breaks.size()) {
            const QStringView next = piece(number + 1);
            const qsizetype onset = std::ranges::find_if(next, isVowel) - next.begin();
            joinsNext = onset > 0 && beginsSyllable(here.toString() + next.first(onset).toString());
        }
        // The piece is looked at again with what it has joined.
        breaks.removeAt(joinsNext ? number : number - 1);
        number = std::max<qsizetype>(0, number - 1);
    }
    return breaks;
}
