#pragma once

#include <QList>
#include <QStringView>

namespace syllables {

/// Of the places where `word` may break (each the index of a piece's first letter), those that
/// leave a vowel in every piece. The German patterns part some compounds so that a piece has none
/// ("Bür-ge-r-amt", "Rü-ck-zah-lung", "Er-satz-sch-lüs-sel"). Such a piece joins the next one
/// where the two begin a syllable ("schlüs"), and otherwise the one before ("Bürger", "Rück").
QList<qsizetype> withVowels(QStringView word, QList<qsizetype> breaks);

/// `breaks` mended where `word` holds a compound whose joint the German patterns misplace
/// ("Zwische-nablesung", "zufriedens-tellend"), or a word that they break off at one letter
/// ("Außen-e-cke"). The list holds such words of handovers; others keep the patterns' breaks.
QList<qsizetype> corrected(QStringView word, QList<qsizetype> breaks);

} // namespace syllables
