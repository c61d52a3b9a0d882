#pragma once

#include <QDateTime>

/// Dates and times as German texts. The examples are for Monday, 5 January 2026, 09:07:03.
namespace dates {

QString GetDatum(const QDateTime& time);          ///< 05.01.2026
QString GetDatumKurz(const QDateTime& time);      ///< 01.2026
QString GetUhrzeit(const QDateTime& time);        ///< 09:07:03
QString GetTimeStamp(const QDateTime& time);      ///< 09070305012026
QString GetDatumTimeStamp(const QDateTime& time); ///< 090703
QString GetDatumTag(const QDateTime& time);       ///< 05
QString GetDatumMonat(const QDateTime& time);     ///< 01
QString GetDatumJahr(const QDateTime& time);      ///< 2026
QString GetDatumKurzJahr(const QDateTime& time);  ///< 26
QString GetMonatTagNr(const QDateTime& time);     ///< 5
QString GetMonatNr(const QDateTime& time);        ///< 1
QString GetMonatName(const QDateTime& time);      ///< Januar
QString GetWochenTagName(const QDateTime& time);  ///< Montag
QString GetWochenTagNr(const QDateTime& time);    ///< 1
QString GetWochenNr(const QDateTime& time);       ///< 2, the week by ISO 8601
QString GetJahrTagNr(const QDateTime& time);      ///< 5
QString GetSchaltjahr(const QDateTime& time);     ///< 0; 1 in every fourth year
QString GetPerformance(const QDateTime& time);    ///< 03.0000
QString GetMilli(const QDateTime& time);          ///< 0

/// The month names by month number; the entry at 0 is empty.
const QStringList& MonatsNamen();

} // namespace dates
