#pragma once

#include "engine/document/ProtocolDocument.h"

/// One command of a template. What its texts mean depends on `Typ`; as a rule `Var`, `Op` and
/// `Value` make a test, and the others say what to write and where.
struct Command {
    QString Typ;
    QString Var;
    QString Op;
    QString Value;
    QString TargetPageId;
    QString TargetPageCategory;
    QString TargetVar;
    QString TargetValue;
    QString TargetValueElse;

    /// The commands of a `Scripts` element as they stand now, whatever they go on to write.
    static QList<Command> listOf(Element scripts);

    /// Writes `value`, if there is one, to the command's targets.
    void write(ProtocolDocument& document, const std::optional<QString>& value) const;
};
