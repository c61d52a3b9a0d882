#pragma once

#include <QMap>
#include <QString>

/// INI texts. QSettings is of no use here: it splits values at commas and semicolons and swallows
/// quotes, all of which belong to a command line.
namespace ini {

using Section = QMap<QString, QString>;

/// The sections by name. What stands before the first heading is the section "General".
QMap<QString, Section> parse(const QString& text);

} // namespace ini
