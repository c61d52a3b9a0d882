#pragma once

#include <QList>
#include <QSet>
#include <QString>

class Hyphenator;

/// The hand-checked list of long words of handovers with their correct breaks, and how a
/// hyphenation of them measures against it.
namespace hyphenationWords {

struct Word {
    QString letters;
    /// Each the index of a piece's first letter.
    QSet<qsizetype> correct;
};

/// tests/fixtures/hyphenation/words.txt
QList<Word> read();

struct Score {
    /// Of the list: the breaks that are right.
    int correct = 0;
    int wrong = 0;
    int missed = 0;
    int right = 0;
    /// Each word with a wrong break, as it was hyphenated.
    QStringList wronglyBroken;
};

/// Measures how `hyphenator` breaks the words, prepared in one batch as a template's are.
Score measure(const Hyphenator& hyphenator, const QList<Word>& words);

} // namespace hyphenationWords
