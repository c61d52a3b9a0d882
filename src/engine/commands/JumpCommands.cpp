/*
 * Sets the pending jump for a page change and writes columns of the `InWork` row. GOTOFW and
 * GOTOBW act only when the page is left in their own direction, while the IFXM forms store a
 * direction without looking at the current one. Both directions share one slot, so a later jump
 * replaces an earlier one. The list tests know only the equality operators, because they pass
 * Containment::Unknown.
 */
#include "engine/commands/CommandTypes.h"

#include "engine/commands/Comparisons.h"
#include "engine/commands/References.h"

using namespace comparisons;
using namespace references;

namespace commands {
namespace {

/// An id that no page has cancels the pending jump, of either direction.
void setJump(const CommandContext& context, const QString& PageId, Direction direction)
{
    context.position.Goto.clear();
    if (const auto index = context.ProtokollXML.jumpTarget(PageId))
        context.position.Goto = {*index, direction};
}

void jumpWhenLeaving(const Command& command, const CommandContext& context, Direction direction)
{
    if (context.position.PageDirection == direction)
        setJump(context, ReplaceDocumentRefs(command.TargetValue, context.ProtokollXML), direction);
}

std::optional<QString> chosenByLists(const Command& command, const ProtocolDocument& document)
{
    return chosenAndFilled(compareLists(command, document, Containment::Unknown), command,
                           document);
}

} // namespace

void FuncGOTOFW(const Command& command, const CommandContext& context)
{
    jumpWhenLeaving(command, context, Direction::Forward);
}

void FuncGOTOBW(const Command& command, const CommandContext& context)
{
    jumpWhenLeaving(command, context, Direction::Backward);
}

void FuncIFXMGOTOFW(const Command& command, const CommandContext& context)
{
    // Without a chosen value an earlier pending jump stays as it is; only a chosen id reaches
    // setJump, which clears it first.
    if (const auto id = chosenByLists(command, context.ProtokollXML))
        setJump(context, *id, Direction::Forward);
}

void FuncIFXMGOTOBW(const Command& command, const CommandContext& context)
{
    if (const auto id = chosenByLists(command, context.ProtokollXML))
        setJump(context, *id, Direction::Backward);
}

void FuncSETDB(const Command& command, const CommandContext& context)
{
    // `TargetVar` names a column here, and the document itself is not written.
    context.updateInWork(command.TargetVar,
                         ReplaceDocumentRefs(command.TargetValue, context.ProtokollXML));
}

void FuncIFXMSETDB(const Command& command, const CommandContext& context)
{
    if (const auto text = chosenByLists(command, context.ProtokollXML))
        context.updateInWork(command.TargetVar, *text);
}

} // namespace commands
