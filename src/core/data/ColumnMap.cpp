#include "core/data/ColumnMap.h"

namespace {
// Every own address gets a field for each number, so an absurd one must not count.
constexpr int highestColumn = 9999;
} // namespace

ColumnMap ColumnMap::parse(const QString& StringTable)
{
    ColumnMap map;
    for (const QString& entry : StringTable.split("|=|")) {
        const QStringList parts = entry.split("|-|");
        bool isNumber = false;
        const int number = parts.value(1).toInt(&isNumber);
        if (!isNumber || number < 0 || number > highestColumn)
            continue;
        if (number >= map.TranslateNrStr.size())
            map.TranslateNrStr.resize(number + 1);
        map.TranslateNrStr[number] = parts[0];
        map.TranslateStrNr[parts[0]] = number;
    }
    return map;
}
