#pragma once

#include "engine/commands/Command.h"

/// Protocol documents written out from short descriptions.
namespace documents {

/// "A=1 & B=" gives <A>1</A><B></B>.
inline QString keys(const QString& description)
{
    QString xml;
    for (const QString& pair : description.split(" & ", Qt::SkipEmptyParts)) {
        xml += QString("<%1>%2</%1>")
                   .arg(pair.section('=', 0, 0), pair.section('=', 1).toHtmlEscaped());
    }
    return xml;
}

/// The `Command` elements of a block.
inline QString commandList(const QList<Command>& commands)
{
    QString xml;
    for (const Command& c : commands) {
        xml += "<Command>"
               + keys(QString("Typ=%1 & Var=%2 & Op=%3 & Value=%4 & TargetPageId=%5 & "
                              "TargetPageCategory=%6 & TargetVar=%7 & TargetValue=%8 & "
                              "TargetValueElse=%9")
                          .arg(c.Typ, c.Var, c.Op, c.Value, c.TargetPageId, c.TargetPageCategory,
                               c.TargetVar, c.TargetValue, c.TargetValueElse))
               + "</Command>";
    }
    return xml;
}

inline QString page(const QString& description, const QList<Command>& commands = {})
{
    return "<Page>" + keys(description) + "<Scripts>" + commandList(commands) + "</Scripts></Page>";
}

inline ProtocolDocument make(const QString& general, const QStringList& pages,
                             const QString& blocks = {})
{
    return ProtocolDocument::parse(QString("<P><General>%1</General>%2<Pages>%3</Pages></P>")
                                       .arg(keys(general), blocks, pages.join(""))
                                       .toUtf8());
}

} // namespace documents
