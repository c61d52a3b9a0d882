#pragma once

#include <QMap>
#include <QString>

/// `system/local.ini`, in which a tablet's administrator sets switches such as "DoNotSaveLogo".
namespace localIni {

/// Lines are "key = value ; comment". All blanks are dropped, and lines without exactly one "=".
QMap<QString, QString> parse(const QByteArray& bytes);

} // namespace localIni
