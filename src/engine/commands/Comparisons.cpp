/*
 * Turns a command's operator and texts into a three-way verdict, and a verdict into the value to
 * write. compare and contains report an operator they do not know instead of throwing, so a caller
 * can try one after the other. compareLists runs them over paired lists, while allOrAny judges a
 * count that its caller has made. The chosen functions come last and return nothing when there is
 * nothing to write.
 */
#include "engine/commands/Comparisons.h"

#include "core/text/Numbers.h"
#include "engine/commands/References.h"
#include "platform/Failure.h"

namespace comparisons {

std::optional<QString> chosen(Verdict verdict, const QString& value, const QString& otherwise)
{
    if (verdict == Verdict::Holds)
        return value;
    // An unknown operator passes both branches, so unlike a failed test it does not select
    // `otherwise`.
    if (verdict == Verdict::Fails && !otherwise.isEmpty())
        return otherwise;
    return std::nullopt;
}

std::optional<QString> chosen(Verdict verdict, const Command& command)
{
    return chosen(verdict, command.TargetValue, command.TargetValueElse);
}

std::optional<QString> chosenAndFilled(Verdict verdict, const Command& command,
                                       const ProtocolDocument& document)
{
    // Both values are filled before the verdict is looked at, so a Failure while filling the
    // unselected one still ends the command. An `otherwise` that is empty after filling counts as
    // none.
    return chosen(verdict, references::ReplaceDocumentRefs(command.TargetValue, document),
                  references::ReplaceDocumentRefs(command.TargetValueElse, document));
}

QString upper(QString text)
{
    for (QChar& c : text)
        c = c.toUpper();
    return text;
}

QString lower(QString text)
{
    for (QChar& c : text)
        c = c.toLower();
    return text;
}

bool isEquals(const QString& Op)
{
    return Op == "=" || Op == "==";
}

QString partner(const QStringList& list, qsizetype k)
{
    if (k >= list.size())
        throw Failure(QString("the list \"%1\" is too short").arg(list.join('|')));
    return list[k];
}

Verdict compare(const QString& left, const QString& Op, const QString& right)
{
    if (isEquals(Op))
        return verdict(left == right);
    if (Op == "!=")
        return verdict(left != right);
    // If either side reads as NaN, this test and the next are both false and the verdict is Fails.
    if (Op == "kl")
        return verdict(numbers::read(left) < numbers::read(right));
    if (Op == "gr")
        return verdict(numbers::read(left) > numbers::read(right));
    return Verdict::UnknownOperator;
}

Verdict contains(const QString& left, const QString& Op, const QString& right)
{
    // An empty search text counts as found at 0: "IN" and "INS" then hold for whatever `left` is,
    // "INE" only if `left` is empty too.
    const qsizetype at = right.isEmpty() ? 0 : left.indexOf(right);
    if (Op == "IN" || Op == "in")
        return verdict(at >= 0);
    if (Op == "INS" || Op == "ins")
        return verdict(at == 0);
    if (Op == "INE" || Op == "ine")
        return verdict(at >= 0 && at == left.size() - right.size());
    return Verdict::UnknownOperator;
}

Verdict allOrAny(const QString& Op, qsizetype counted, qsizetype pairs)
{
    // The mode is looked at only once a pair has counted; until then it may be missing.
    if (counted == 0)
        return Verdict::Fails;
    const QString mode = upper(partner(Op.split('|'), 1));
    // With 2 of 3 pairs counted, "OR" holds and "AND" does not.
    return verdict(mode == "OR" || (mode == "AND" && counted == pairs));
}

Verdict compareLists(const Command& command, const ProtocolDocument& document,
                     Containment containment)
{
    const QStringList lefts = command.Var.split('|');
    const QStringList rights = command.Value.split('|');
    const QString op = command.Op.section('|', 0, 0);
    const QString mode = command.Op.section('|', 1, 1);

    QList<Verdict> verdicts;
    for (qsizetype k = 0; k < lefts.size(); ++k) {
        const QString left = references::operand(lefts[k], document);
        // A shorter right list throws here; surplus entries on the right are ignored.
        const QString right = references::operand(partner(rights, k), document);
        if (isEquals(op) || op == "!=")
            verdicts += compare(left, op, right);
        else if (containment == Containment::Allowed)
            verdicts += contains(left, op, right);
        else
            verdicts += Verdict::UnknownOperator;
    }

    // One unknown operator spoils the whole test. An empty `Var` still splits into one empty
    // entry, so "and" cannot hold merely for want of pairs.
    if (verdicts.contains(Verdict::UnknownOperator) || (mode != "or" && mode != "and"))
        return Verdict::UnknownOperator;
    return verdict(mode == "or" ? verdicts.contains(Verdict::Holds)
                                : !verdicts.contains(Verdict::Fails));
}

} // namespace comparisons
