/*
 * Reads numbers strictly and writes them in two formats. Both writers share a helper that deals
 * with NaN, infinity and the sign, so their own formatting sees finite, non-negative magnitudes.
 */
#include "core/text/Numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace numbers {
namespace {

template <class Format>
QString written(double value, Format magnitude)
{
    if (std::isnan(value))
        return "NaN";
    const QString text = std::isinf(value) ? "Infinity" : magnitude(std::abs(value));
    // The sign comes from the unrounded value, hence "-0" for -0.004; a negative zero is not below
    // 0 and gives "0".
    return value < 0 ? '-' + text : text;
}

} // namespace

double read(const QString& text)
{
    static const QRegularExpression decimal(R"(\A[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\z)");
    const QString number = text.trimmed();
    if (number.isEmpty())
        return 0;
    return decimal.match(number).hasMatch() ? number.toDouble() : qQNaN();
}

int whole(const QString& text)
{
    using Limits = std::numeric_limits<int>;
    const double value = read(text);
    // Clamping comes before the cast, which is undefined outside the range of int: "3e9" gives
    // 2147483647.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString withTwoDecimals(double value)
{
    return written(
        value, [](double magnitude) { return QString::number(magnitude, 'f', 2).remove(".00"); });
}

QString shortest(double value)
{
    return written(value, [](double magnitude) {
        const QString scientific = QString::number(magnitude, 'e', QLocale::FloatingPointShortest);
        const QString mantissa = scientific.section('e', 0, 0);
        const int exponent = scientific.section('e', 1).toInt();
        if (exponent >= 21 || exponent < -6)
            return mantissa + QString::asprintf("e%+d", exponent);

        QString digits = QString(mantissa).remove('.');
        if (exponent < 0)
            return "0." + QString(-exponent - 1, '0') + digits;
        // 1234.5 has digits 12345 and exponent 3, so the point goes in at 4; 1500 has digits 15,
        // padded to four places.
        return digits.size() > exponent + 1 ? digits.insert(exponent + 1, '.')
                                            : digits.leftJustified(exponent + 1, '0');
    });
}

} // namespace numbers
