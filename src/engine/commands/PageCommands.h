#pragma once

#include "engine/commands/Command.h"
#include "engine/navigation/PagePosition.h"

#include <functional>

/// What the commands of a page can reach.
struct CommandContext {
    ProtocolDocument& ProtokollXML;
    /// The page that is being left.
    Element PS;
    /// Read for the direction; takes the pending jump.
    PagePosition& position;
    /// Sets a column of the protocol's `InWork` row, or throws a Failure.
    std::function<void(const QString& column, const QString& value)> updateInWork;
};

namespace commands {

/// Runs the commands of the page that is being left and, if it has any, rebuilds the chapter list.
/// A command that fails ends the run with a Failure; what was written until then stays.
void runPageCommands(const CommandContext& context);

} // namespace commands
