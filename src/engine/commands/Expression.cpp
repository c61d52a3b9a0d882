/*
 * Evaluates an arithmetic text in one pass over a shrinking view of it. evaluate removes blanks
 * and lowers the letters; Parser::whole then starts at the loosest operator, and each level asks
 * the next tighter one for its operands, down to atom. A fault sets a flag and empties the rest,
 * so the pending calls return without reading on and the result is NaN. The parser holds only a
 * view, so the text must outlive it.
 */
#include "engine/commands/Expression.h"

#include "core/text/Numbers.h"

#include <cmath>
#include <map>
#include <numbers>

namespace expression {
namespace {

const std::map<QStringView, double> constants{{u"pi", std::numbers::pi}, {u"e", std::numbers::e}};

// "round" takes halves upward, also below zero: 2.5 gives 3, and -2.5 gives -3 + 1 = -2.
const std::map<QStringView, double (*)(double)> functions{
    {u"sin", [](double x) { return std::sin(x); }},
    {u"cos", [](double x) { return std::cos(x); }},
    {u"tan", [](double x) { return std::tan(x); }},
    {u"asin", [](double x) { return std::asin(x); }},
    {u"acos", [](double x) { return std::acos(x); }},
    {u"atan", [](double x) { return std::atan(x); }},
    {u"ln", [](double x) { return std::log(x); }},
    {u"sqrt", [](double x) { return std::sqrt(x); }},
    {u"abs", [](double x) { return std::abs(x); }},
    {u"ceil", [](double x) { return std::ceil(x); }},
    {u"floor", [](double x) { return std::floor(x); }},
    {u"round", [](double x) { return std::floor(x) + (x - std::floor(x) >= 0.5); }},
};

/// Recursive descent. Each operator has a level of its own: a*b/c is a*(b/c) and a+b-c is a+(b-c),
/// which shows in the last digits of a result.
class Parser
{
public:
    explicit Parser(QStringView text)
        : m_rest(text)
    {
    }

    double whole()
    {
        const double value = sum();
        // Text left over is an error too: "1+2)" stops at the parenthesis and gives NaN.
        return m_failed || !m_rest.isEmpty() ? qQNaN() : value;
    }

private:
    static constexpr int maxDepth = 999;

    double sum() { return chain('+', &Parser::difference, std::plus()); }
    double difference() { return chain('-', &Parser::product, std::minus()); }
    double product() { return chain('*', &Parser::quotient, std::multiplies()); }
    double quotient() { return chain('/', &Parser::signedPower, std::divides()); }

    // Equal signs in a row are applied from the left: "8-2-1" is (8-2)-1 = 5.
    template <class Operation>
    double chain(char sign, double (Parser::*operand)(), Operation operation)
    {
        double value = (this->*operand)();
        while (take(sign))
            value = operation(value, (this->*operand)());
        return value;
    }

    // Every way of nesting passes through here.
    double signedPower()
    {
        // Parentheses, minus signs and exponents each add a level. The limit keeps a deeply nested
        // text from exhausting the call stack; a long flat sum is not affected, as the depth falls
        // again after each operand.
        if (m_depth == maxDepth)
            return fail();
        ++m_depth;
        // The sign applies to the whole power, so "-2^2" is -4.
        const double value = take('-') ? -signedPower() : power();
        --m_depth;
        return value;
    }

    double power()
    {
        const double base = atom();
        if (!take('^'))
            return base;
        // The exponent is read as a signed power of its own, which allows "2^-1" and groups from
        // the right: "2^3^2" is 2^9 = 512.
        const double exponent = signedPower();
        // std::pow(1, NaN) is 1, so without this test "1^sqrt(-1)" would hide the NaN.
        return std::isnan(exponent) ? exponent : std::pow(base, exponent);
    }

    double atom()
    {
        if (const QStringView digits = takeRun(u"0123456789."); !digits.isEmpty()) {
            const double value = numbers::read(digits.toString());
            return std::isnan(value) ? fail() : value;
        }
        // The longest run of letters is one name, so "pie" is unknown. No multiplication is
        // implied either: "2pi" leaves "pi" over and fails.
        const QStringView name = takeRun(u"abcdefghijklmnopqrstuvwxyz");
        if (name.isEmpty())
            return group();
        if (constants.contains(name))
            return constants.at(name);
        return functions.contains(name) ? functions.at(name)(group()) : fail();
    }

    double group()
    {
        if (!take('('))
            return fail();
        const double value = sum();
        return take(')') ? value : fail();
    }

    bool take(char sign)
    {
        if (!m_rest.startsWith(QChar(sign)))
            return false;
        m_rest = m_rest.sliced(1);
        return true;
    }

    QStringView takeRun(QStringView alphabet)
    {
        qsizetype length = 0;
        while (length < m_rest.size() && alphabet.contains(m_rest[length]))
            ++length;
        return std::exchange(m_rest, m_rest.sliced(length)).first(length);
    }

    double fail()
    {
        m_failed = true;
        // With nothing left, take finds no further sign and the loops end. An empty rest also
        // looks like a finished parse, hence the flag.
        m_rest = {};
        return qQNaN();
    }

    QStringView m_rest;
    int m_depth = 0;
    bool m_failed = false;
};

} // namespace

double evaluate(const QString& text)
{
    const QString compact = text.toLower().simplified().remove(' ');
    // signedPower would accept a run of minus signs of some length, so three together are refused
    // beforehand; "1--2" remains valid and gives 3.
    return compact.contains("---") ? qQNaN() : Parser(compact).whole();
}

} // namespace expression
