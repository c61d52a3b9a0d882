#pragma once

#include <QString>

/// Numbers as commands and pages read and write them. Templates rely on every oddity.
namespace numbers {

/// A decimal number with a point and an optional exponent. The empty text is 0; whatever else is
/// no such number is NaN, with which every comparison fails.
double read(const QString& text);

/// The whole part of what read() gives; 0 for what is no number.
int whole(const QString& text);

/// Two decimals, or none for a whole number: "2.50", "8", and "-0" for -0.004.
QString withTwoDecimals(double value);

/// The shortest text that reads back as `value`: "2.5", "1e+21", "1.5e-7".
QString shortest(double value);

} // namespace numbers
