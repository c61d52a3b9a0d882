/*
 * Turns a point in time into German text, mostly by passing a pattern to one helper with a fixed
 * locale. Numbers without a suitable pattern come from the date's own methods, and month names
 * from a fixed table.
 */
#include "core/text/Dates.h"

#include <QLocale>

namespace dates {
namespace {

QString german(const QDateTime& time, const char* pattern)
{
    // The fixed locale keeps day names German whatever language the system is set to.
    return QLocale(QLocale::German, QLocale::Germany).toString(time, QString(pattern));
}

} // namespace

QString GetDatum(const QDateTime& time)
{
    return german(time, "dd.MM.yyyy");
}

QString GetDatumKurz(const QDateTime& time)
{
    return german(time, "MM.yyyy");
}

QString GetUhrzeit(const QDateTime& time)
{
    return german(time, "HH:mm:ss");
}

QString GetTimeStamp(const QDateTime& time)
{
    // The time stands before the date, so these stamps do not sort chronologically.
    return german(time, "HHmmssddMMyyyy");
}

QString GetDatumTimeStamp(const QDateTime& time)
{
    return german(time, "HHmmss");
}

QString GetDatumTag(const QDateTime& time)
{
    return german(time, "dd");
}

QString GetDatumMonat(const QDateTime& time)
{
    return german(time, "MM");
}

QString GetDatumJahr(const QDateTime& time)
{
    return german(time, "yyyy");
}

QString GetDatumKurzJahr(const QDateTime& time)
{
    return german(time, "yy");
}

QString GetMonatTagNr(const QDateTime& time)
{
    return german(time, "d");
}

QString GetMonatNr(const QDateTime& time)
{
    return german(time, "M");
}

QString GetMonatName(const QDateTime& time)
{
    // An invalid date has month 0 and so gets the empty entry.
    return MonatsNamen().value(time.date().month());
}

QString GetWochenTagName(const QDateTime& time)
{
    return german(time, "dddd");
}

QString GetWochenTagNr(const QDateTime& time)
{
    return QString::number(time.date().dayOfWeek());
}

QString GetWochenNr(const QDateTime& time)
{
    // Near New Year the week can belong to the neighbouring year: 1 January 2027 gives 53.
    return QString::number(time.date().weekNumber());
}

QString GetJahrTagNr(const QDateTime& time)
{
    return QString::number(time.date().dayOfYear());
}

QString GetSchaltjahr(const QDateTime& time)
{
    return time.date().year() % 4 == 0 ? "1" : "0";
}

QString GetPerformance(const QDateTime& time)
{
    // Milliseconds take three digits and a fixed zero follows: 3 s and 7 ms give "03.0070".
    return german(time, "ss.zzz") + '0';
}

QString GetMilli(const QDateTime& time)
{
    // Not padded: 7 ms give "7".
    return QString::number(time.time().msec());
}

const QStringList& MonatsNamen()
{
    static const QStringList names = {"",        "Januar",   "Februar", "März",   "April",
                                      "Mai",     "Juni",     "Juli",    "August", "September",
                                      "Oktober", "November", "Dezember"};
    return names;
}

} // namespace dates
