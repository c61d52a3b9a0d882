#include "core/helpers/Values.h"

#include <QRegularExpression>

namespace values {
namespace {

// On digits rather than on a double, which would misround 1.005 and garble long amounts.
void addOne(QString& digits)
{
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
    QString number = typed;
    if (const qsizetype comma = number.indexOf(','); comma >= 0)
        number[comma] = '.';
    number.remove(foreign);
    if (number == "." || number.count('.') > 1)
        return {};

    const QString fraction = number.section('.', 1).leftJustified(3, '0');
    QString cents = number.section('.', 0, 0) + fraction.first(2);
    if (fraction[2] >= '5')
        addOne(cents);
    while (cents.startsWith('0'))
        cents.remove(0, 1);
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

QString withoutXml(QString fileName)
{
    const qsizetype extension = fileName.indexOf(".xml");
    return extension < 0 ? fileName : fileName.remove(extension, 4);
}

} // namespace values
