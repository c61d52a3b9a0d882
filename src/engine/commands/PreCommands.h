#pragma once

#include "engine/commands/Tenant.h"
#include "engine/document/ProtocolDocument.h"

/// The commands that run on the document as a whole. They read the tenant and `General`, never a
/// page. One that fails is dropped, and the others run.
namespace commands {

/// The block `Scripts`: once, when the protocol is created. The ids and categories that it gives to
/// pages count from its end on.
void PreCommands(ProtocolDocument& document, const Tenant& tenant);

/// The block `ScriptsUpdate`: at every opening.
void PreCommandsUpdate(ProtocolDocument& document, const Tenant& tenant);

} // namespace commands
