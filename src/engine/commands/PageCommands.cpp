/*
 * Runs the scripts of the page being left by looking up each command's `Typ` in a table of
 * handlers. The handlers share one context, so each command works on the document as the earlier
 * ones left it. The chapter list is rebuilt once, after the last command.
 */
#include "engine/commands/PageCommands.h"

#include "core/text/Values.h"
#include "engine/commands/CommandTypes.h"
#include "engine/navigation/Navigation.h"

namespace commands {
namespace {

// `TargetValue` is the name of a page key here and in SETCASH; SETX writes it literally.
void FuncSET(const Command& command, const CommandContext& context)
{
    command.write(context.ProtokollXML, context.PS.text(command.TargetValue));
}

void FuncSETCASH(const Command& command, const CommandContext& context)
{
    command.write(context.ProtokollXML, values::Cash(context.PS.text(command.TargetValue)));
}

void FuncSETX(const Command& command, const CommandContext& context)
{
    command.write(context.ProtokollXML, command.TargetValue);
}

const QHash<QString, Handler*> handlers{
    {"SET", FuncSET},
    {"SETCASH", FuncSETCASH},
    {"SETX", FuncSETX},
    {"IF", FuncIF},
    {"IFSEN", FuncIFSEN},
    {"SETSEN", FuncSETSEN},
    {"IFF", FuncIFF},
    {"INF", FuncINF},
    {"IFCB", FuncIFCB},
    {"IFXS", FuncIFXS},
    {"IFXM", FuncIFXM},
    {"MATHX", FuncMATHX},
    {"MATHC", FuncMATHC},
    {"SETSENX", FuncSETSENX},
    {"SETRBGROUP", FuncSETRBGROUP},
    {"SWITCH", FuncSWITCH},
    {"ARRAYIN", FuncARRAYIN},
    {"GOTOFW", FuncGOTOFW},
    {"GOTOBW", FuncGOTOBW},
    {"IFXMGOTOFW", FuncIFXMGOTOFW},
    {"IFXMGOTOBW", FuncIFXMGOTOBW},
    {"SETDB", FuncSETDB},
    {"IFXMSETDB", FuncIFXMSETDB},
};

} // namespace

void runPageCommands(const CommandContext& context)
{
    const QList<Command> list = Command::listOf(context.PS.child("Scripts"));
    for (const Command& command : list) {
        // The lookup is exact in case, and a `Typ` without an entry gives a null pointer and is
        // skipped.
        if (Handler* handler = handlers.value(command.Typ))
            handler(command, context);
    }
    // Skipped commands count as well, since only the list is tested.
    if (!list.isEmpty())
        context.position.Chapters = navigation::CreateChapters(context.ProtokollXML);
}

} // namespace commands
