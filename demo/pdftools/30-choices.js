// Pages that answer one question by an option, by check boxes, or by both.

/** One row for each check box that has a text or a tick. */
function checkRows(sheet, page, count, read = text => text) {
    for (const n of upTo(count)) {
        const ticked = page[`CB${n}Value`] === "true";
        if (page["Desc" + n] || ticked) {
            sheet.row([run(read(page["Desc" + n]) || "Feld " + n), note(page["SubDesc" + n])],
                      [run(yesOrNo(ticked), ticked ? fonts.answer : fonts.text)]);
        }
    }
}

const optionTexts = (page, count, suffix = "") => upTo(count).map(n => page[`RB${n}${suffix}Desc`]);

family({
    1: { rows: 6 }, 34: { rows: 6 }, 49: { rows: 14 }, 50: { rows: 14 }, 94: { rows: 6 },
    39: { rows: 3, read: plain }, 40: { rows: 2, read: plain },
}, (sheet, page, { rows, read = text => text }) => {
    const options = upTo(rows).map(n => read(page["Desc" + n]));
    sheet.row([run("Auswahl")],
              [answer(chosen(page.RBValue, options)), note(page["SubDesc" + page.RBValue])]);
});

family({
    2: { rows: 6 }, 33: { rows: 8 }, 35: { rows: 6 }, 51: { rows: 14 }, 52: { rows: 14 }, 95: { rows: 6 },
    15: { rows: 3, read: plain }, 79: { rows: 2, read: plain },
}, (sheet, page, { rows, read }) => checkRows(sheet, page, rows, read));

family({ 16: { options: 2 }, 17: { options: 3 }, 23: { options: 3, checks: 5 } }, (sheet, page, shape) => {
    checkRows(sheet, page, shape.checks);
    sheet.field(plain(page.RBDesc) || "Auswahl", chosen(page.RBValue, optionTexts(page, shape.options)));
});

// Two groups of options and a group of check boxes, each under its caption.
family({
    24: { groups: [5, 3], checks: 3 }, 69: { groups: [5, 3], checks: 3 }, 111: { groups: [5, 3], checks: 3 },
    55: { groups: [8, 4], checks: 8 }, 100: { groups: [0, 3], checks: 7 },
}, (sheet, page, { groups, checks }) => {
    if (page.Desc || page.SubDesc)
        sheet.row([run(page.Label1)], [run(page.Desc), note(page.SubDesc)]);
    for (const k of upTo(2)) {
        const options = optionTexts(page, groups[k - 1], "G" + k);
        if (options.some(Boolean))
            sheet.field(page["Label" + k] || "Auswahl", chosen(page[`RBG${k}Value`], options));
    }
    const boxes = shownRows(page, checks, n => `CB${n}Desc`);
    const ticked = boxes.filter(n => page[`CB${n}Value`] === "true");
    if (boxes.length)
        sheet.field(page.Label3 || "Angekreuzt", ticked.map(n => page[`CB${n}Desc`] || "Feld " + n).join("\n"));
});

family({ 107: { photos: [""] }, 138: { photos: [""], named: true }, 144: { photos: [1, 2] } },
       (sheet, page, shape) => {
    if (shape.named)
        sheet.field("Name", joined([page.Vorname, page.Nachname], " "));
    sheet.field("Antwort", chosen(page.RBValue, ["Ja", "Nein"]));
    sheet.optionalField("Bemerkung", page.TXT);
    photos(sheet, page, shape.photos);
});
