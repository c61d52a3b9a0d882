/*
 * Reads words with their correct breaks from a fixture and scores a `Hyphenator` against them. The
 * hyphens of the fixture and the soft hyphens of the result both go through `split`, so that
 * breaks can be compared as sets of positions in the bare letters.
 */
#include "support/HyphenationWords.h"

#include "platform/files/Files.h"
#include "platform/text/Hyphenator.h"
#include "support/SourcePath.h"

#include <QStringList>

#include <stdexcept>

namespace {

constexpr QChar softHyphen(0x00AD);

/// The letters of a word and where it breaks, from `Not-ent-rie-ge-lung` or its soft hyphens.
std::pair<QString, QSet<qsizetype>> split(QStringView form, QChar mark)
{
    QString letters;
    QSet<qsizetype> breaks;
    for (QChar c : form) {
        // The position counts letters and not marks: `Not-ent-rie` gives 3 and 6.
        if (c == mark)
            breaks.insert(letters.size());
        else
            letters += c;
    }
    return {letters, breaks};
}

} // namespace

QList<hyphenationWords::Word> hyphenationWords::read()
{
    const QString text =
        QString::fromUtf8(files::read(sourcePath("tests/fixtures/hyphenation/words.txt")));
    QList<Word> words;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        Word& word = words.emplace_back();
        for (const QString& form : line.split(' ', Qt::SkipEmptyParts)) {
            auto [letters, breaks] = split(form, '-');
            // Further forms on a line may only add other breaks to the same letters, because the
            // positions of all forms end up in one set.
            if (!word.letters.isEmpty() && letters != word.letters)
                throw std::runtime_error("Two words on one line: " + line.toStdString());
            word.letters = letters;
            word.correct.unite(breaks);
        }
    }
    return words;
}

hyphenationWords::Score hyphenationWords::measure(const Hyphenator& hyphenator,
                                                  const QList<Word>& words)
{
    QStringList letters;
    for (const Word& word : words)
        letters.append(word.letters);
    // Receives all the words before the first one is hyphenated.
    hyphenator.prepare(letters);
    Score score;
    for (const Word& word : words) {
        const QString shown = hyphenator.hyphenated(word.letters);
        const QSet<qsizetype> made = split(shown, softHyphen).second;
        // If 3 and 6 were made where 3 and 8 are correct, that is one right, one wrong and one
        // missed; right and missed add up to `correct`.
        const int wrong = int((made - word.correct).size());
        score.correct += int(word.correct.size());
        score.wrong += wrong;
        score.right += int((made & word.correct).size());
        score.missed += int((word.correct - made).size());
        if (wrong > 0)
            score.wronglyBroken.append(QString(shown).replace(softHyphen, '-'));
    }
    return score;
}
