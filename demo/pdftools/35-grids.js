// Pages that ask several questions of one kind, a row for each.

const gridQuestion = (page, n) => [run(page["Desc" + n]), note(page["SubDesc" + n])];

/** The captions of the ticked boxes as one answer. */
function tickedAnswer(captions, values) {
    const ticked = upTo(captions.length).filter(m => values[m - 1] === "true");
    return ticked.length ? answer(ticked.map(m => captions[m - 1] || "Feld " + m).join(", "))
                         : note("nichts angekreuzt");
}

// The captions of the check boxes follow those of the options.
family({
    7: { rows: 6, options: 3 }, 8: { rows: 6, options: 3 }, 27: { rows: 6, options: 4 },
    36: { rows: 6, options: 3 }, 41: { rows: 4, options: 4 }, 43: { rows: 6, options: 2 },
    44: { rows: 6, options: 2 }, 45: { rows: 4, options: 4 }, 48: { rows: 8, options: 4 },
    81: { rows: 5, options: 3 }, 82: { rows: 5, options: 3 }, 83: { rows: 5, options: 4 },
    84: { rows: 5, options: 2 }, 85: { rows: 5, options: 2 }, 86: { rows: 5, options: 3 },
    93: { rows: 5, options: 4 }, 108: { rows: 5, options: 4 }, 109: { rows: 5, options: 3 },
    110: { rows: 5, options: 2 },
    30: { rows: 6, options: 3, boxes: ["CB"] }, 89: { rows: 5, options: 3, boxes: ["CB"] },
    31: { rows: 6, options: 2, boxes: ["CB"] }, 88: { rows: 5, options: 2, boxes: ["CB"] },
    32: { rows: 6, options: 2, boxes: ["CB1", "CB2", "CB3"] },
    87: { rows: 5, options: 2, boxes: ["CB1", "CB2", "CB3"] },
}, (sheet, page, { rows, options, boxes = [] }) => {
    for (const n of shownRows(page, rows)) {
        const choice = chosen(page[`${boxes.length ? "RBZ" : "RB"}${n}Value`], labels(page, options));
        const ticks = boxes.map((box, index) =>
            page[`${box}Z${n}Value`] === "true" && (page["Label" + (options + index + 1)] || "angekreuzt"));
        const remark = page[`TXT${n}Value`] && joined([page[`LabelTXT${n}Value`], page[`TXT${n}Value`]], ": ");
        sheet.row(gridQuestion(page, n), [answer(joined([choice].concat(ticks), ", ")), run(remark)]);
    }
    sheet.optionalField("Bemerkung", remarkOf(page.TXTValue));
});

// Every row has options of its own.
family({ 56: { rows: 4, options: 2 }, 57: { rows: 3, options: 3 }, 58: { rows: 2, options: 4 } },
       (sheet, page, { rows, options }) => {
    for (const n of shownRows(page, rows).filter(n => page["RB1Desc" + n] !== "")) {
        const captions = upTo(options).map(k => plain(page[`RB${k}Desc${n}`]));
        sheet.field(page["Desc" + n], chosen(page["RBGValue" + n], captions));
    }
});

family({
    28: { rows: 6, boxes: 3, ending: "" }, 29: { rows: 6, boxes: 4, ending: "Value" },
    92: { rows: 5, boxes: 3, ending: "" }, 91: { rows: 5, boxes: 4, ending: "Value" },
}, (sheet, page, { rows, boxes, ending }) => {
    for (const n of shownRows(page, rows)) {
        const values = upTo(boxes).map(m => page[`CB${m}Z${n}${ending}`]);
        sheet.row(gridQuestion(page, n), [tickedAnswer(labels(page, boxes), values)]);
    }
});

// Every row has check boxes of its own.
family({
    59: { rows: 2, boxes: 1 }, 60: { rows: 4, boxes: 2 }, 61: { rows: 3, boxes: 3 }, 62: { rows: 2, boxes: 4 },
}, (sheet, page, { rows, boxes }) => {
    for (const n of shownRows(page, rows)) {
        const of = key => upTo(boxes).map(m => page[`CB${m}${key}${n}`]);
        sheet.row([run(plain(page["Desc" + n]))], [tickedAnswer(of("Desc"), of("Value"))]);
    }
});
