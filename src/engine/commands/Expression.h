#pragma once

#include <QString>

/// The arithmetic of the command "MATHC".
namespace expression {

/// The value of `text`: numbers with a point, + - * / ^, parentheses, "pi", "e" and functions of
/// one argument. NaN if anything is wrong with it.
double evaluate(const QString& text);

} // namespace expression
