#pragma once

#include "engine/commands/Command.h"

/// The tests that the command types share. A test that cannot be made throws a Failure.
namespace comparisons {

/// An operator or mode that a type does not know is no failure: the command just does nothing.
enum class Verdict { Holds, Fails, UnknownOperator };

inline Verdict verdict(bool holds)
{
    return holds ? Verdict::Holds : Verdict::Fails;
}

/// The value that a verdict selects. An empty `otherwise` stands for none.
std::optional<QString> chosen(Verdict verdict, const QString& value, const QString& otherwise);
std::optional<QString> chosen(Verdict verdict, const Command& command);
/// The same after the document references of both values are filled.
std::optional<QString> chosenAndFilled(Verdict verdict, const Command& command,
                                       const ProtocolDocument& document);

/// Character by character, so that "ß" stays as it is.
QString upper(QString text);
QString lower(QString text);

bool isEquals(const QString& Op);

/// Entry `k` of a list that is paired with another; a Failure if the list is too short.
QString partner(const QStringList& list, qsizetype k);

/// "=", "==" and "!=" on the exact texts, "kl" and "gr" on their numbers.
Verdict compare(const QString& left, const QString& Op, const QString& right);

/// "IN", "INS" and "INE", all in capitals or all small: anywhere, at the start, at the end. Only
/// the first occurrence counts, so "abab" does not end in "ab".
Verdict contains(const QString& left, const QString& Op, const QString& right);

/// The decision of "IFF" and "INF", whose `Op` ends in "|AND" or "|OR" in any case.
Verdict allOrAny(const QString& Op, qsizetype counted, qsizetype pairs);

enum class Containment { Allowed, Unknown };

/// The test of "IFXM" and its relatives: lists of operands, and "|and" or "|or" in small letters.
Verdict compareLists(const Command& command, const ProtocolDocument& document,
                     Containment containment);

} // namespace comparisons
