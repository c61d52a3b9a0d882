#pragma once

#include <QString>

/// Readings of the texts in which documents, settings and users give their values.
namespace values {

/// A typed amount such as "12,5 €" as a plain decimal, "12.50"; half a cent rounds up. Signs and
/// letters are dropped. Empty if what is left is no number, as with "1.234,56".
QString Cash(const QString& typed);

/// True for exactly "1" and "true".
bool StrBool(const QString& text);
QString StrBoolStr(const QString& text);

QString replaceFirst(QString text, const QString& find, const QString& replacement);

/// The file id in the name of a template or a work file: the name without its first ".xml".
QString withoutXml(const QString& fileName);

} // namespace values
