#pragma once

#include <QHash>
#include <QString>

/// The names in braces by which a template asks for the date, the tenant and the user.
namespace placeholders {

using Values = QHash<QString, QString>;

/// Fills the placeholders of a template's text and deletes those that have no value: within one
/// line of one text, everything from the first leftover "{" to the last leftover "}". A value is
/// inserted as it is, escaped for XML, or in a CDATA section, whose text is shown as HTML, escaped
/// for HTML; braces in it are neither filled nor deleted.
QByteArray fill(QByteArrayView templateText, const Values& values);

} // namespace placeholders
