/*
 * Prints strings as UTF-8, in quotes through PrintTo, and bytes as QDebug escapes them.
 */
#include "support/Testing.h"

#include <QDebug>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << QDebug::toString(bytes);
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}
