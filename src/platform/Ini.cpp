/*
 * Sorts the lines of an INI text into nested maps, with the latest heading deciding where a key
 * goes.
 */
#include "platform/Ini.h"

#include <QStringList>

QMap<QString, ini::Section> ini::parse(const QString& text)
{
    QMap<QString, Section> sections;
    QString section = "General";
    for (const QString& rawLine : text.split('\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(';') || line.startsWith('#'))
            continue;
        // Only the first '=' splits a line: `a=b=c` gives key `a` and value `b=c`.
        if (line.startsWith('[') && line.endsWith(']'))
            section = line.mid(1).chopped(1);
        else if (line.contains('='))
            sections[section][line.section('=', 0, 0).trimmed()] = line.section('=', 1).trimmed();
    }
    return sections;
}
