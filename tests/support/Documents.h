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

/// A page with the text field `TXT`, whose key is `TXTValue`, and six menu words. Its id is its
/// title.
inline QString textPage(const QString& id, const QString& more = {},
                        const QList<Command>& commands = {})
{
    const QString words =
        "But1=BACK & But2=CHAPTERMENU & But3=BREAK & But4=NEXT & But2A=ENDE & But2B=SAVE";
    return page(QString("PageId=%1 & Titel=%1 & Typ=12 & Show=true & %2 & %3").arg(id, words, more),
                commands);
}

inline QByteArray text(const QString& general, const QStringList& pages, const QString& blocks)
{
    return QString("<P><General>%1</General>%2<Pages>%3</Pages></P>")
        .arg(keys(general), blocks, pages.join(""))
        .toUtf8();
}

inline ProtocolDocument make(const QString& general, const QStringList& pages,
                             const QString& blocks = {})
{
    return ProtocolDocument::parse(text(general, pages, blocks));
}

/// A template with the keys that every protocol needs.
inline QByteArray templateText(const QStringList& pages, const QString& blocks = {})
{
    QStringList general;
    for (const char* key : {"Name", "FileId", "Datei", "DateiId", "DateiWork", "Version", "Datum"})
        general += QString("Protokoll%1={Protokoll%1}").arg(key);
    return text(general.join(" & ") + " & PDFFileName=Probe_{TimeStamp}.pdf", pages, blocks);
}

} // namespace documents
