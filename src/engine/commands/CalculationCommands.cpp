/*
 * Commands that compute or select values and write them into the open protocol. Each takes its
 * operands from the command, resolves references against the document and writes through the
 * command or straight into the document. MATHX handles two operands and MATHC a whole formula,
 * while SWITCH and ARRAYIN choose among lists whose entries belong together by position.
 */
#include "engine/commands/CommandTypes.h"

#include "core/text/Numbers.h"
#include "engine/commands/Comparisons.h"
#include "engine/commands/Expression.h"
#include "engine/commands/References.h"

using namespace comparisons;
using namespace references;

namespace commands {
namespace {

/// An operand of "MATHX", with its decimal comma turned into a point.
QString amountText(const QString& text, const ProtocolDocument& document)
{
    // A colon after the first character marks a reference; other text is taken literally.
    return replaceFirst(text.indexOf(':') > 0 ? value(text, document) : text, ",", ".");
}

/// Units and currency signs are dropped.
double amount(QString text)
{
    // "12.50 €" gives 12.5. Text without any of these characters becomes empty and reads as 0,
    // while two points give NaN.
    return numbers::read(
        text.removeIf([](QChar c) { return !QStringView(u"-0123456789.").contains(c); }));
}

std::optional<double> calculate(double left, const QString& Op, const QString& rightText)
{
    if (rightText.indexOf('%', 1) > 0) {
        // The percentage refers to the left operand: 200 + "19%" is 200 * 1.19 = 238, and with "-"
        // it is 162.
        const double share = amount(rightText.chopped(1)) / 100;
        if (Op == "+" || Op == "-")
            return left * (Op == "+" ? 1 + share : 1 - share);
        return std::nullopt;
    }
    const double right = amount(rightText);
    if (Op == "+")
        return left + right;
    if (Op == "-")
        return left - right;
    if (Op == "*")
        return left * right;
    // "-0", which this command writes itself, must not turn the sign of an infinity.
    if (Op == "/" || Op == ":")
        return left / (right == 0 ? 0.0 : right);
    return std::nullopt;
}

/// The targets of one case of "SWITCH": page ids or categories.
struct Targets {
    QString ids;
    QString categories;
};

QString tableOperand(const QString& text, const ProtocolDocument& document)
{
    // Exactly one colon makes a reference. Otherwise the text before the first colon is used,
    // which is the whole text if there is none.
    return text.count(':') == 1 ? value(text, document) : text.section(':', 0, 0);
}

} // namespace

void FuncMATHX(const Command& command, const CommandContext& context)
{
    ProtocolDocument& document = context.ProtokollXML;
    const double left = amount(amountText(command.Var, document));
    // An unknown operator, or a percentage with anything but plus or minus, gives no result and
    // leaves the target untouched.
    if (const auto result = calculate(left, command.Op, amountText(command.Value, document)))
        command.write(document, numbers::withTwoDecimals(*result));
}

void FuncMATHC(const Command& command, const CommandContext& context)
{
    ProtocolDocument& document = context.ProtokollXML;
    // Every comma becomes a point here, as a formula may hold several decimals.
    const QString formula = ReplaceDocumentRefs(command.Var, document, 9999).replace(',', '.');
    const QString result = numbers::shortest(expression::evaluate(formula));
    const QString& frame = command.TargetValue;
    // With the frame "|RES| m" a result of 2.5 is written as "2.5 m". A frame without the mark is
    // ignored.
    command.write(document,
                  frame.contains("|RES|") ? replaceFirst(frame, "|RES|", result) : result);
}

void FuncSETSENX(const Command& command, const CommandContext& context)
{
    ProtocolDocument& document = context.ProtokollXML;
    command.write(document, ReplaceDocumentRefs(command.TargetValue, document));
}

void FuncSETRBGROUP(const Command& command, const CommandContext& context)
{
    // The reset comes first, so that it cannot overwrite the value set for the chosen element
    // below. If the page lacks the attribute, the reset is all that happens.
    command.write(context.ProtokollXML, command.TargetValueElse);
    if (!context.PS.has(command.Var))
        return;
    // A category "RB" and an attribute value "2" address the id "RB_2".
    const QString id = command.TargetPageCategory + '_' + context.PS.text(command.Var);
    context.ProtokollXML.SetCommandXML(id, "", command.TargetVar, command.TargetValue);
}

void FuncSWITCH(const Command& command, const CommandContext& context)
{
    ProtocolDocument& document = context.ProtokollXML;
    const QString subject = upper(value(command.Var, document));
    // Cases are separated by '|' and alternatives within a case by '~'. With "JA~J|NEIN", ids
    // "p1|p2" and the subject "j", p2 gets the other value and p1 the matching one.
    const QStringList cases = upper(command.Value).split('|');
    // Both texts are resolved before the first write, so the writes below cannot change what they
    // refer to.
    const QString matching = ReplaceDocumentRefs(command.TargetValue, document);
    const QString otherwise = ReplaceDocumentRefs(command.TargetValueElse, document);
    const auto write = [&](const Targets& targets, const QString& text) {
        document.SetCommandXML(targets.ids, targets.categories, command.TargetVar, text);
    };

    // Gives the other cases their value and returns the entry of the last matching one.
    const auto pass = [&](const QString& list, QString Targets::*kind) {
        const QStringList entries = list.split('|');
        Targets match;
        // A target list whose length differs from that of the cases is skipped as a whole.
        for (qsizetype k = 0; entries.size() == cases.size() && k < cases.size(); ++k) {
            Targets targets;
            targets.*kind = entries[k];
            if (cases[k].split('~').contains(subject))
                match = targets;
            else
                write(targets, otherwise);
        }
        return match;
    };
    const Targets categories = pass(command.TargetPageCategory, &Targets::categories);
    const Targets ids = pass(command.TargetPageId, &Targets::ids);
    // Matching values are written after both passes, so that the other value of a category or id
    // cannot overwrite them.
    write(categories, matching);
    write(ids, matching);
}

void FuncARRAYIN(const Command& command, const CommandContext& context)
{
    ProtocolDocument& document = context.ProtokollXML;
    const QString key = lower(tableOperand(command.Value, document));
    const QStringList ids = command.TargetPageId.split('|');
    const QStringList names = command.TargetVar.split('|');
    const auto spread = [&](const QStringList& fields) {
        // The shorter list sets the limit; surplus names or fields are left out.
        for (qsizetype k = 0; k < std::min(names.size(), fields.size()); ++k)
            document.SetValue(partner(ids, k), names[k], fields[k]);
    };

    bool found = false;
    for (const QString& record : tableOperand(command.Var, document).split(';')) {
        // In "a|1|2;b|3|4" the key "B" selects the second record and spreads 3 and 4. The search
        // does not stop at a match, so a later record with the same key is spread as well.
        if (QStringList fields = record.split('|'); lower(fields.takeFirst()) == key) {
            found = true;
            spread(fields);
        }
    }
    const QStringList otherwise = command.TargetValueElse.split('|');
    // The fallback applies only if it has as many entries as there are page ids; otherwise the
    // fields keep their values.
    if (!found && !command.TargetValueElse.isEmpty() && otherwise.size() == ids.size())
        spread(otherwise);
}

} // namespace commands
