#include "platform/text/Syllables.h"

#include <QString>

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

} // namespace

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
