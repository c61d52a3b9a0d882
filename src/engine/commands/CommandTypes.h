#pragma once

#include "engine/commands/PageCommands.h"

/// The page commands, one function for each `Typ`.
namespace commands {

using Handler = void(const Command& command, const CommandContext& context);

// ConditionCommands.cpp
Handler FuncIF;     ///< A key of the page against a literal, whatever their case.
Handler FuncIFSEN;  ///< The same, with page fields in the value.
Handler FuncSETSEN; ///< Writes a value with page fields.
Handler FuncIFF;    ///< Keys of the page against literals, all or any.
Handler FuncINF;    ///< Keys of the page against other keys, all or any.
Handler FuncIFCB;   ///< Lists the texts of the ticked check boxes.
Handler FuncIFXS;   ///< Two operands from anywhere in the document.
Handler FuncIFXM;   ///< Lists of such operands, all or any.

// CalculationCommands.cpp
Handler FuncMATHX;      ///< One step of arithmetic, to two decimals.
Handler FuncMATHC;      ///< An arithmetic expression.
Handler FuncSETSENX;    ///< Writes a value with document references.
Handler FuncSETRBGROUP; ///< Resets a group of pages and sets that of the chosen option.
Handler FuncSWITCH;     ///< One value to the matching case, another to the others.
Handler FuncARRAYIN;    ///< Looks a key up in a table text and spreads its record.

// JumpCommands.cpp
Handler FuncGOTOFW;     ///< Names the next page, when the page is left forward.
Handler FuncGOTOBW;     ///< Names the previous page, when the page is left backward.
Handler FuncIFXMGOTOFW; ///< A list test names the page of the next forward step.
Handler FuncIFXMGOTOBW; ///< A list test names the page of the next backward step.
Handler FuncSETDB;      ///< Writes a column of the protocol's `InWork` row.
Handler FuncIFXMSETDB;  ///< A list test chooses the value of that column.

} // namespace commands
