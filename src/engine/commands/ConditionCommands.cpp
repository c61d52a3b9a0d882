/*
 * Carries out the commands that write a value depending on page keys or document values. The
 * testing handlers get a verdict, let chosen or chosenAndFilled pick the text and hand it to
 * Command::write, which does nothing without a value. IF, IFSEN, IFF and INF test the page being
 * left with both sides in capitals, while IFXS and IFXM resolve operands from the whole document.
 * SETSEN and IFCB need no verdict and write a text they have filled.
 */
#include "engine/commands/CommandTypes.h"

#include "core/text/Values.h"
#include "engine/commands/Comparisons.h"
#include "engine/commands/References.h"
#include "platform/Failure.h"

using namespace comparisons;
using namespace references;

namespace commands {
namespace {

QString required(Element page, const QString& key)
{
    if (!page.has(key))
        throw Failure(QString("the page has no \"%1\"").arg(key));
    return page.text(key);
}

Verdict compareKey(const Command& command, Element page)
{
    // Only the equality operators insist on exactly one child called `Var`; the others go on with
    // whatever text the page gives.
    const bool asText = isEquals(command.Op) || command.Op == "!=";
    if (asText && page.children(command.Var).size() != 1)
        throw Failure(QString("the page has not exactly one \"%1\"").arg(command.Var));
    return compare(upper(page.text(command.Var)), command.Op, upper(command.Value));
}

/// `resolve` turns an entry of `Value` into the text to compare with.
template <class Resolve>
Verdict compareKeys(const Command& command, const QString& op, Element page, Resolve resolve)
{
    if (!isEquals(op) && op != "!=")
        return Verdict::UnknownOperator;
    const QStringList keys = command.Var.split('|');
    const QStringList partners = command.Value.split('|');
    qsizetype counted = 0;
    for (qsizetype k = 0; k < keys.size(); ++k) {
        // A missing key or partner throws even when an earlier pair would already have settled an
        // "OR".
        const bool equal = upper(required(page, keys[k])) == upper(resolve(partner(partners, k)));
        // A pair counts when its outcome is the one the operator asks for. For "!=" and differing
        // texts, `equal` and isEquals are both false, so the comparison is true and adds 1.
        counted += equal == isEquals(op);
    }
    return allOrAny(command.Op, counted, keys.size());
}

} // namespace

void FuncIF(const Command& command, const CommandContext& context)
{
    command.write(context.ProtokollXML, chosen(compareKey(command, context.PS), command));
}

void FuncIFSEN(const Command& command, const CommandContext& context)
{
    // The value is chosen before it is filled, so only the selected text is worked on. An
    // otherwise value made of a field that turns out empty is therefore still written, as an empty
    // text.
    if (const auto value = chosen(compareKey(command, context.PS), command))
        command.write(context.ProtokollXML, ReplacePageFields(*value, context.PS));
}

void FuncSETSEN(const Command& command, const CommandContext& context)
{
    command.write(context.ProtokollXML, ReplacePageFields(command.TargetValue, context.PS));
}

void FuncIFF(const Command& command, const CommandContext& context)
{
    const QString op = command.Op.section('|', 0, 0);
    const Verdict result = compareKeys(command, op, context.PS, std::identity());
    command.write(context.ProtokollXML, chosen(result, command));
}

void FuncINF(const Command& command, const CommandContext& context)
{
    const QString op = command.Op.section('|', 0, 0);
    const auto keyText = [&](const QString& key) { return required(context.PS, key); };
    // "<>" is translated for this type alone. The operator travels separately because `command.Op`
    // must keep its mode for allOrAny.
    const Verdict result = compareKeys(command, op == "<>" ? "!=" : op, context.PS, keyText);
    command.write(context.ProtokollXML, chosen(result, command));
}

void FuncIFCB(const Command& command, const CommandContext& context)
{
    const QStringList boxes = command.Var.split('|');
    const QStringList labels = command.Value.split('|');
    const QString& separator = command.Op;
    QString text = command.TargetValue;
    for (qsizetype k = 0; k < boxes.size(); ++k) {
        const bool ticked = values::StrBool(context.PS.text(boxes[k]));
        // A label list that is too short gives an empty name here, not a Failure as partner would.
        const QString label = context.PS.text(labels.value(k));
        // Markers count from 1, so box 0 owns "|P1|" and "|T1|". With "|P1||T1||P2||T2|", the
        // separator ", " and both boxes ticked, labels A and B give "A, B, ", and the last
        // separator is cut off after the loop.
        text = replaceFirst(text, QString("|P%1|").arg(k + 1), ticked ? label : "");
        text = replaceFirst(text, QString("|T%1|").arg(k + 1), ticked ? separator : "");
    }
    command.write(context.ProtokollXML, replaceLast(text, separator, ""));
}

void FuncIFXS(const Command& command, const CommandContext& context)
{
    ProtocolDocument& document = context.ProtokollXML;
    const QString left = operand(command.Var, document);
    const QString right = operand(command.Value, document);
    Verdict result = compare(left, command.Op, right);
    // Only an operator that compare does not know gets here. Equality thus heeds upper and lower
    // case, while the containment tests ignore it.
    if (result == Verdict::UnknownOperator)
        result = contains(lower(left), command.Op, lower(right));
    command.write(document, chosenAndFilled(result, command, document));
}

void FuncIFXM(const Command& command, const CommandContext& context)
{
    ProtocolDocument& document = context.ProtokollXML;
    const Verdict result = compareLists(command, document, Containment::Allowed);
    command.write(document, chosenAndFilled(result, command, document));
}

} // namespace commands
