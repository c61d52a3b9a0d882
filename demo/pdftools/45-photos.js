// Photo pages, meter readings and the questions that call for photos.

family({
    5: { boxes: 3, remark: "TXT" }, 46: { boxes: 2, remark: "TXT" }, 97: { boxes: 6, remark: "TXT1" },
    70: { boxes: 1 }, 143: { boxes: 9 },
}, (sheet, page, { boxes, remark }) => {
    const shown = upTo(boxes).filter(n => number(page["Disable" + n]) !== 1);
    photos(sheet, page, shown);
    if (!shown.some(n => page["Foto" + n]))
        sheet.paragraph("Keine Fotos aufgenommen.", fonts.note);
    sheet.optionalField("Bemerkung", page[remark]);
});

/** Each photo below its own text, on one page with it. */
function captionedPhotos(sheet, page, count) {
    const used = upTo(count).filter(n => page["TXT" + n] || page["Foto" + n]);
    for (const n of used) {
        if (page["Foto" + n])
            sheet.reserve(tallestPhoto + 4 * leading);
        sheet.field(page["Desc" + n] || "Bemerkung", page["TXT" + n]);
        photos(sheet, page, [n]);
    }
    if (used.length === 0)
        sheet.paragraph("Keine Fotos oder Bemerkungen aufgenommen.", fonts.note);
}

family({ 19: 3, 96: 2 }, captionedPhotos);

// The captions of these pages are the tablet's, not the template's.
const meterCaptions = ["Bezeichnung", "Zählernummer", "Zählerstand", "Eichjahr", "Zweiter Zählerstand"];
const meterReadings = [3, 5];
const meterKinds = ["Strom", "Gas", "Kaltwasser", "Warmwasser", "Heizung"];

family({
    6: { fields: 3 }, 119: { fields: 3 }, 37: { fields: 4 }, 121: { fields: 4 }, 134: { fields: 4 },
    80: { fields: 5 }, 102: { fields: 5 }, 104: { fields: 5 },
    67: { fields: 3, kind: true }, 120: { fields: 3, kind: true },
    68: { fields: 4, kind: true }, 122: { fields: 4, kind: true }, 135: { fields: 4, kind: true },
    103: { fields: 5, kind: true }, 105: { fields: 5, kind: true },
}, (sheet, page, { fields, kind }) => {
    sheet.reserve((fields + (kind ? 1 : 0)) * (leading + 2 * rowPadding));
    if (kind)
        sheet.field("Art", chosen(page.RBValue, meterKinds));
    for (const n of upTo(fields))
        sheet.field(meterCaptions[n - 1], meterReadings.includes(n) ? reading(page["TXT" + n]) : page["TXT" + n]);
    photos(sheet, page, [""]);
});

function remarkPanel(sheet, page) {
    sheet.optionalField(page.LabelBilder || "Bemerkung", page.TXT);
    photos(sheet, page, upTo(3));
}

function followUpPanel(sheet, page) {
    const ticked = n => isSet(page[`CB${n}Value`]);
    for (const n of upTo(2))
        sheet.row([run(page["CBDesc" + n]), note(page["CBSubDesc" + n])], [answer(yesOrNo(ticked(n)))]);
    if (upTo(2).some(n => ticked(n) && (page.CBBilder || "").includes(n)))
        remarkPanel(sheet, page);
}

const textPanel = (sheet, page) => captionedPhotos(sheet, page, 2);

function amountPanel(sheet, page) {
    for (const n of upTo(2)) {
        const amount = page[`Betrag${n}TXT`];
        sheet.optionalField("Bemerkung", page["TXT" + n]);
        // The tablet does not check these amounts: what is no number is printed as it stands.
        if (amount || page[`Desc${n}TXT`])
            sheet.field(page[`Desc${n}TXT`] || "Betrag", number(amount) ? euros(number(amount)) : amount);
    }
    photos(sheet, page, upTo(2));
}

family({
    128: { answers: 4, panel: remarkPanel }, 129: { answers: 3, panel: remarkPanel },
    130: { answers: 2, panel: remarkPanel }, 136: { answers: 3, panel: followUpPanel },
    131: { answers: 4, panel: textPanel }, 132: { answers: 3, panel: textPanel },
    133: { answers: 2, panel: textPanel },
    139: { answers: 4, panel: amountPanel }, 140: { answers: 3, panel: amountPanel },
    141: { answers: 2, panel: amountPanel },
}, (sheet, page, { answers, panel }) => {
    const reply = chosen(page.RBValue, labels(page, answers));
    sheet.row(gridQuestion(page, ""), [answer(reply)]);
    // What was entered for an answer that was then changed is still stored, but nobody saw it again.
    if (reply && (page.RBBilder || "").includes(page.RBValue))
        panel(sheet, page);
});
