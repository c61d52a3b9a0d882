/*
 * Writes a log in two goes: `create` replaces the file with the header and a first line, and
 * `close` appends what has gathered in LOGMem. Both take their lines from `stamped`, which reads
 * the clock once, so the lines of one go share a time.
 */
#include "core/data/ProtocolLog.h"

#include "core/text/Dates.h"
#include "core/text/Values.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"

QString ProtocolLog::path(const QString& workFolder, const PlainName& workFile)
{
    const QString& name = workFile.text();
    // Without the extension the log must still not take the work file's own name.
    return workFolder
           / PlainName(name.contains(".xml") ? values::replaceFirst(name, ".xml", ".log")
                                             : name + ".log");
}

ProtocolLog::ProtocolLog(const Clock& clock)
    : m_clock(clock)
{
}

void ProtocolLog::create(const QString& path)
{
    try {
        files::replace(path, "LOG-FILE:\n" + stamped({"create"}));
    } catch (const Failure& failure) {
        trace(failure);
    }
}

void ProtocolLog::close(const QString& path)
{
    files::append(path, stamped(LOGMem));
    // Reached only if the append went through, so a failed close can be repeated with the same
    // lines.
    LOGMem.clear();
}

QByteArray ProtocolLog::stamped(const QStringList& texts) const
{
    const QDateTime now = m_clock.now();
    const QString stamp = dates::GetDatum(now) + ' ' + dates::GetUhrzeit(now) + ": ";
    QString lines;
    for (const QString& text : texts)
        lines += stamp + text + '\n';
    return lines.toUtf8();
}
