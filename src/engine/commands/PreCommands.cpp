/*
 * Runs the script blocks that work on the document as a whole, with the tenant and `General` as
 * sources. For each command, valueToWrite picks a value by `Typ`, a filter may reshape it and
 * Command::write stores it. A Failure is caught and traced inside the loop, so the next command
 * still runs. On creation, GetPageKeys must come after the whole block, because the block may
 * change what it reads.
 */
#include "engine/commands/PreCommands.h"

#include "engine/commands/Comparisons.h"
#include "engine/commands/References.h"
#include "platform/Failure.h"

using namespace comparisons;

namespace commands {
namespace {

using Value = std::optional<QString>;

Value FuncPreIF(const Command& command, Element General, const Tenant& tenant)
{
    Value source;
    // A tenant column takes precedence over a key of the same name in `General`. If the column is
    // known but has no value, as for the empty tenant, there is no fallback and nothing is
    // written.
    if (tenant.columns.number(command.Var) >= 0)
        source = tenant.value(command.Var);
    else if (General.has(command.Var))
        source = General.text(command.Var);

    if (!source)
        return std::nullopt;
    // A source that exists but is empty is not compared; this text goes to the target whatever the
    // operator.
    if (source->isEmpty())
        return "Quell-Feld unbekannt";
    return chosen(compare(upper(*source), command.Op, upper(command.Value)), command);
}

Value FuncPreIFF(const Command& command, const Tenant& tenant)
{
    const QString op = command.Op.section('|', 0, 0);
    if (!isEquals(op) && op != "!=")
        return std::nullopt;
    const QStringList columns = command.Var.split('|');
    const QStringList partners = command.Value.split('|');
    qsizetype counted = 0;
    // For the empty tenant the loop does not run, so nothing has counted, allOrAny fails and the
    // otherwise value is chosen.
    for (qsizetype k = 0; k < columns.size() && !tenant.LeerMieter; ++k) {
        const Value source = tenant.value(columns[k]);
        // One column without a value ends the command with no write at all, not even of the
        // otherwise value.
        if (!source)
            return std::nullopt;
        counted += (upper(*source) == upper(partner(partners, k))) == isEquals(op);
    }
    return chosen(allOrAny(command.Op, counted, columns.size()), command);
}

Value FuncPreSETGENSEN(const Command& command, Element General)
{
    return references::ReplacePageFields(command.TargetValue, General);
}

Value valueToWrite(const Command& command, Element General, const Tenant& tenant)
{
    if (command.Typ == "IF")
        return FuncPreIF(command, General, tenant);
    if (command.Typ == "IFF")
        return FuncPreIFF(command, tenant);
    // "SET" reads a tenant column here, whereas the page command of that name reads a key of the
    // page.
    if (command.Typ == "SET")
        return tenant.value(command.TargetValue);
    if (command.Typ == "SETGEN")
        return General.text(command.TargetValue);
    if (command.Typ == "SETGENSEN")
        return FuncPreSETGENSEN(command, General);
    return std::nullopt;
}

/// A new protocol is opened from memory, and must be what its file would have given.
Value asReadBack(const Value& value)
{
    if (!value)
        return value;
    // Each entry between "~" signs is trimmed by itself: " a ~ b " becomes "a~b".
    QStringList entries = value->split('~');
    for (QString& entry : entries)
        entry = entry.trimmed();
    return entries.join('~');
}

template <class Filter>
void run(const QString& block, ProtocolDocument& document, const Tenant& tenant, Filter filter)
{
    for (const Command& command : Command::listOf(document.block(block))) {
        try {
            command.write(document, filter(valueToWrite(command, document.General(), tenant)));
        } catch (const Failure& failure) {
            trace(failure);
        }
    }
}

} // namespace

void PreCommands(ProtocolDocument& document, const Tenant& tenant)
{
    run("Scripts", document, tenant, asReadBack);
    document.GetPageKeys();
}

void PreCommandsUpdate(ProtocolDocument& document, const Tenant& tenant)
{
    // Values are written unchanged at an opening, without the trimming done on creation.
    run("ScriptsUpdate", document, tenant, std::identity());
}

} // namespace commands
