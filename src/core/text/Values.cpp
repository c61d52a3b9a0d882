/*
 * Turns typed or stored text into amounts, truth values and file ids by plain text operations.
 * Cash computes in cents as a digit string and puts the point back last.
 */
#include "core/text/Values.h"

#include <QRegularExpression>

namespace values {
namespace {

// On digits rather than on a double, which would misround 1.005 and garble long amounts.
void addOne(QString& digits)
{
    // Carries from the right: "199" becomes "200", and "999" runs through to "1000".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            *digit = QChar(digit->unicode() + 1);
            return;
        }
        *digit = '0';
    }
    digits.prepend('1');
}

} // namespace

QString Cash(const QString& typed)
{
    static const QRegularExpression foreign("[^0-9.]");
    const QString number = replaceFirst(typed, ",", ".").remove(foreign);
    if (number == "." || number.count('.') > 1)
        return {};

    // Padding guarantees two cent digits and a third that decides the rounding: "12,5" gives
    // "500".
    const QString fraction = number.section('.', 1).leftJustified(3, '0');
    QString cents = number.section('.', 0, 0) + fraction.first(2);
    if (fraction[2] >= '5')
        addOne(cents);
    while (cents.startsWith('0'))
        cents.remove(0, 1);
    // Three digits leave one before the point: 0.05 is stripped to "5", padded to "005" and
    // becomes "0.05". Empty input ends as "0.00".
    cents = cents.rightJustified(3, '0');
    return cents.insert(cents.size() - 2, '.');
}

bool StrBool(const QString& text)
{
    return text == "1" || text == "true";
}

QString StrBoolStr(const QString& text)
{
    return StrBool(text) ? "true" : "false";
}

QString replaceFirst(QString text, const QString& find, const QString& replacement)
{
    const qsizetype at = text.indexOf(find);
    return at < 0 ? text : text.replace(at, find.size(), replacement);
}

QString withoutXml(const QString& fileName)
{
    return replaceFirst(fileName, ".xml", {});
}

} // namespace values
