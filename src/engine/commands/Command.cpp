/*
 * Copies the commands of a script element into plain values and passes a command's result on to
 * the document.
 */
#include "engine/commands/Command.h"

QList<Command> Command::listOf(Element scripts)
{
    QList<Command> commands;
    for (const Element command : scripts.children("Command")) {
        commands.append({command.text("Typ"), command.text("Var"), command.text("Op"),
                         command.text("Value"), command.text("TargetPageId"),
                         command.text("TargetPageCategory"), command.text("TargetVar"),
                         command.text("TargetValue"), command.text("TargetValueElse")});
    }
    return commands;
}

void Command::write(ProtocolDocument& document, const std::optional<QString>& value) const
{
    // No value means no write, so the target keeps its text; an empty string is a value and is
    // passed on.
    if (value)
        document.SetCommandXML(TargetPageId, TargetPageCategory, TargetVar, *value);
}
