/*
 * Turns the bytes into lines and the lines into a map of switches, in which a repeated key keeps
 * its last value.
 */
#include "core/data/LocalIni.h"

#include <QStringDecoder>

QMap<QString, QString> localIni::parse(const QByteArray& bytes)
{
    QStringDecoder decoder(
        QStringConverter::encodingForData(bytes).value_or(QStringConverter::System));
    QString text = decoder.decode(bytes);
    text.remove(' ').remove('\b').replace('\r', '\n');

    QMap<QString, QString> switches;
    for (const QString& line : text.split('\n')) {
        if (line.count('=') != 1)
            continue;
        const QString value = line.section('=', 1);
        // Only a single semicolon starts a comment: "a=1;x" gives "1", while "a=1;x;y" keeps
        // "1;x;y".
        switches[line.section('=', 0, 0)] =
            value.count(';') == 1 ? value.section(';', 0, 0) : value;
    }
    return switches;
}
