// Free texts, information and personal data.

family({ 4: { key: "TXTValue" }, 11: { key: "TXTValue" }, 12: { key: "TXTValue" }, 78: { key: "TXT" } },
       (sheet, page, { key }) => {
    const { text, font } = answer(germanFigures(page[key]));
    prose(sheet, page.Desc);
    sheet.paragraph(text, font);
});

family({
    3: { rows: 6, ending: "Value" }, 13: { rows: 5, ending: "Value" }, 90: { rows: 6, ending: "Value" },
    10: { rows: 10, ending: "" }, 137: { rows: 8, ending: "" },
}, (sheet, page, { rows, ending }) => {
    for (const n of shownRows(page, rows))
        sheet.row(gridQuestion(page, n), [answer(page[`TXT${n}${ending}`])]);
});

/** Keeps the paragraphs of a text with markup, and the weight of lines that are bold as a whole. */
function prose(sheet, html) {
    for (const paragraph of (html || "").split(/<\/p>|<br[^>]*>\s*<br[^>]*>/i)) {
        const runs = paragraph.split(/<br[^>]*>/i).map(line =>
            run(germanFigures(plain(line)), /^\s*(<p>)?<b>[^<]*<\/b>\s*$/i.test(line) ? fonts.answer : fonts.text));
        if (runs.some(line => line.text))
            sheet.cells([{ runs, width: body.width }]);
    }
}

family({ 18: ["HeadTXT", "TitelTXT", "SubTXT"], 38: ["Desc1", "Desc2"], 64: ["TXTValue"] },
       (sheet, page, keys) => keys.forEach(key => prose(sheet, page[key])));

family({
    9: { details: { TelefonTXT: "Telefon", EmailTXT: "E-Mail" } },
    21: { details: { EmailTXT: "E-Mail" }, asks: true },
    26: { details: { TelefonTXT: "Telefon", KontonummerTXT: "Kontonummer", BankleitzahlTXT: "Bankleitzahl" }, rows: 4 },
    101: { details: { TelefonTXT: "Telefon", IBANTXT: "IBAN", SWIFTTXT: "BIC (SWIFT)" }, rows: 4 },
}, (sheet, page, { details, asks, rows }) => {
    sheet.field("Name", joined([page.VornameTXT, page.NachnameTXT], " "));
    sheet.field("Anschrift", joined([page.StrasseTXT, joined([page.PLZTXT, page.WohnortTXT], " ")], "\n"));
    for (const key of Object.keys(details))
        sheet.field(details[key], page[key]);
    if (asks)
        sheet.field(plain(page.Desc) || "Zusendung", chosen(page.RBValue, ["per E-Mail", "per Post"]));
    for (const n of shownRows(page, rows))
        sheet.row([run(page["Desc" + n])], [answer(yesOrNo(page[`CB${n}Value`] === "true")), run(remarkOf(page["TXT" + n]))]);
});

// The address is the server's business; the reader wants to know which document it was.
function documentName(address) {
    const name = (address || "").split(/[?#]/)[0].split("/").pop();
    try {
        return decodeURIComponent(name);
    } catch (error) {
        return name;
    }
}

family({ 118: {} }, (sheet, page) => sheet.field("Vorgelegtes Dokument", documentName(page.URL)));

// Pages that only serve the work on the tablet: commands, and the preview of this document.
family({ 0: {}, 112: {} }, () => {});
