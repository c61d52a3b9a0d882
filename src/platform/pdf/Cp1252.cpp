/*
 * Turns text into CP1252 sign by sign. encode() sorts out blanks and invisible signs first, then
 * looks for a code of the sign's own, then for a likeness; what is left is decomposed and its
 * parts take the same way.
 */
#include "platform/pdf/Cp1252.h"

#include <QHash>

namespace {

// The codes 0x80 to 0x9F, where the code page differs from Latin-1. Blanks are unassigned.
constexpr std::u32string_view upperSigns = U"€ ‚ƒ„…†‡ˆ‰Š‹Œ Ž  ‘’“”•–—˜™š›œ žŸ";

// What Unicode does not take apart into a Latin letter and its marks: each sign with its likeness.
constexpr auto likenessList =
    "ıi łl đd ħh ŧt ŋn ĸk əe ɛe ɔo ɓb ɗd ƙk ‐- ‒- ―- −- ′' ‛' ʼ' ʻ' ‟\" ⁄/ ≤<= ≥>= →-> ←<- "
    "аa бb вv гg ґg дd еe єje жsh зs иi іi йj кk лl мm нn оo пp рr сs тt уu фf хch цz чtsch шsch "
    "щschtsch ъ ыy ь эe юju яja ђdj јj љlj њnj ћc џdz "
    "αa βv γg δd εe ζz ηi θth ιi κk λl μm νn ξx οo πp ρr ςs σs τt υy φf χch ψps ωo ßss";

// The table holds small letters. A capital gets only its first letter raised, so "Щ" gives
// "Schtsch". An empty likeness, as for "ъ", drops the sign, while nullopt lets encode() go on.
std::optional<QByteArray> likeness(char32_t sign)
{
    static const auto likenesses = [] {
        QHash<char32_t, QByteArray> table;
        for (const QString& entry : QString(likenessList).split(' '))
            table.insert(entry.front().unicode(), entry.sliced(1).toLatin1());
        return table;
    }();

    const auto found = likenesses.find(QChar::toLower(sign));
    if (found == likenesses.end())
        return std::nullopt;
    return QChar::isUpper(sign) ? found->left(1).toUpper() + found->mid(1) : *found;
}

QByteArray encode(char32_t sign)
{
    if (QChar::isSpace(sign))
        return " ";
    if (QChar::isMark(sign) || !QChar::isPrint(sign))
        return {};
    if (sign <= 0xFF)
        return QByteArray(1, char(sign));
    // Blanks have returned above, so the gaps in the list match nothing. "…" at index 5 gives
    // 0x85.
    if (const auto index = upperSigns.find(sign); index != upperSigns.npos)
        return QByteArray(1, char(0x80 + index));
    if (const auto letters = likeness(sign))
        return *letters;

    QByteArray parts;
    for (const char32_t part : QChar::decomposition(sign).toUcs4())
        parts += encode(part);
    return parts.isEmpty() ? "?" : parts;
}

} // namespace

QByteArray toCp1252(const QString& text)
{
    QByteArray bytes;
    // Composed first, "e" with a separate accent becomes the one byte of "é"; otherwise the accent
    // would be dropped as a mark.
    for (const char32_t sign : text.normalized(QString::NormalizationForm_C).toUcs4())
        bytes += encode(sign);
    return bytes;
}
