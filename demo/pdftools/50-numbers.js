// Amounts, counts, scales and item lists.

// Sums of decimal fractions end in binary noise, which nobody should have to read.
const plainNumber = value => german(Number(value.toFixed(6)));

family({ 25: { format: euros }, 106: { format: euros, counted: true }, 125: { format: plainNumber } },
       (sheet, page, { format, counted }) => {
    const entries = upTo(7)
        .map(n => ({
            text: page["Desc" + n],
            count: counted ? Math.trunc(number(page[`Step${n}Value`])) : 1,
            amount: number(page["Betrag" + n]),
        }))
        .filter(entry => entry.text || entry.amount);
    const total = entries.reduce((sum, entry) => sum + entry.count * entry.amount, 0);

    const figures = (counted ? ["Anzahl", "Einzelpreis"] : []).concat(format === euros ? "Betrag" : "Wert");
    const line = (texts, font) =>
        (counted ? texts : [texts[0], texts[3]]).map(text => [run(text, font)]);
    sheet.table(
        [{ caption: "Position" }].concat(figures.map(caption => ({ caption, width: 80, right: true }))),
        entries.map(({ text, count, amount }) => line([text, String(count), format(amount), format(count * amount)])),
        line(["Summe", "", "", format(total)], fonts.answer));
});

family({ 22: { rows: 5 }, 63: { rows: 3, read: plain } }, (sheet, page, { rows, read = text => text }) => {
    for (const n of shownRows(page, rows))
        sheet.row([run(read(page["Desc" + n]))], [answer(page[`Step${n}Value`]), run(remarkOf(page["TXT" + n]))]);
});

family({ 20: {} }, (sheet, page) => {
    for (const n of shownRows(page, 6)) {
        const step = page[`Slider${n}Value`];
        const caption = chosen(step, labels(page, 5));
        sheet.field(page["Desc" + n], caption && `${caption} (${step} von 5)`);
    }
});

const basicItems = { block: "LocalDatabase", prefix: "LDB", attributes: 0 };
const extendedItems = { block: "LocalDatabaseEXT", prefix: "LDBE", attributes: 5 };

family({ 113: basicItems, 115: basicItems, 114: extendedItems, 116: extendedItems },
       (sheet, page, { block, prefix, attributes }) => {
    // The pages that count and the pages that list work on the same list, which is printed once.
    if (sheet.printedLists.has(block))
        return;
    sheet.printedLists.add(block);

    const list = MainController.ProtokollXML[block] || {};
    const all = list.ITEMS || [];
    const end = all.findIndex(item => !item[prefix + "T"]);
    const rows = (end < 0 ? all : all.slice(0, end)).map(item => {
        const details = upTo(attributes).map(k =>
            item[`${prefix}A${k}`] && joined([list["ItemA" + k], item[`${prefix}A${k}`]], ": "));
        return [
            [run(item[prefix + "T"]), note(item[prefix + "B"]), note(joined(details, " · "))],
            [run(item[prefix + "I"])],
            [run(item[prefix + "D"])],
            [answer(item[prefix + "V"] || "0")],
        ];
    });
    sheet.table([
        { caption: list.ItemTitel || "Artikel" },
        { caption: list.ItemIndex || "Index", width: 90 },
        { caption: list.ItemNr || "Nummer", width: 95 },
        { caption: list.ItemValue || "Anzahl", width: 55, right: true },
    ], rows);
});
