// Dates, times, the stopwatch and positions.

const withSeconds = time => time && time + " Uhr";
const toTheMinute = time => time && time.slice(0, 5) + " Uhr";
const span = (from, to) => joined([from && "von " + from, to && "bis " + to], " ");

family({
    42: { caption: "Datum", read: page => page.Datum },
    53: { caption: "Zeitpunkt", read: page => joined([page.Datum, withSeconds(page.Uhrzeit)], ", ") },
    66: { caption: "Zeitpunkt", read: page => joined([page.Datum, toTheMinute(page.Uhrzeit)], ", ") },
    54: { caption: "Uhrzeit", read: page => withSeconds(page.Uhrzeit) },
    65: { caption: "Uhrzeit", read: page => toTheMinute(page.Uhrzeit) },
    98: { caption: "Zeitraum", read: page => span(page.DatumVon, page.DatumBis) },
    99: { caption: "Zeitraum", read: page => span(toTheMinute(page.UhrzeitVon), toTheMinute(page.UhrzeitBis)) },
    124: { caption: "Monat", read: page => joined([page.MonatName, page.Jahr], " ") || page.Datum },
}, (sheet, page, { caption, read }) => {
    const isHtml = ["42", "54", "65", "124"].includes(page.Typ);
    sheet.field((isHtml ? plain(page.Desc) : page.Desc) || caption, read(page));
});

family({ 47: {} }, (sheet, page) => {
    const seconds = Math.trunc(number(page.TimerS));
    const parts = [[seconds / 3600, "Std."], [seconds / 60 % 60, "Min."]]
        .map(([count, unit]) => count >= 1 && `${Math.trunc(count)} ${unit}`);
    sheet.field("Gemessene Zeit", joined(parts.concat(`${seconds % 60} Sek.`), " "));
});

function degrees(text, positive, negative) {
    const value = parseFloat(text);
    return isFinite(value) && `${german(Math.abs(value).toFixed(5))}° ${value < 0 ? negative : positive}`;
}

family({
    117: { caption: "Zielort", checked: true }, 126: { caption: "Position", checked: true },
    123: { caption: "Position" }, 127: { caption: "Position" },
}, (sheet, page, { caption, checked }) => {
    sheet.field(caption, joined([degrees(page.GPSLat, "N", "S"), degrees(page.GPSLng, "O", "W")], ", "));
    if (checked)
        sheet.field("Am Zielort aufgenommen", page.GPSOkay && yesOrNo(page.GPSOkay === "1"));
    else if (page.GPSStatus && page.GPSStatus !== "aktiv")
        sheet.field("Ortung", page.GPSStatus === "ausgeschaltet" ? page.GPSStatus : "kein Sensor");
});
