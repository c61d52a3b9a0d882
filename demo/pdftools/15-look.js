// Colours, fonts and measures. Lengths are points.

const colours = {
    ink: "#17212b",
    softInk: "#55616e",
    ground: "#f3f5f7",
    line: "#d5dbe1",
    accent: "#0b5f6b",
    tint: "#e3f1f2",
    pen: "#0000aa",
};

const styled = (font, changes) => Object.assign({}, font, changes);

const fonts = {
    title: styled(MainController.import_font4, { size: 22, bold: true, color: colours.ink }),
    landlord: styled(MainController.import_font3, { size: 12, color: colours.accent }),
    chapter: styled(MainController.import_font5, { bold: true }),
    heading: styled(MainController.import_font3, { size: 11, color: colours.accent }),
    text: styled(MainController.import_font2, { color: colours.ink }),
    answer: styled(MainController.import_font3, { color: colours.ink }),
    note: styled(MainController.import_font1, { color: colours.softInk }),
    caption: styled(MainController.import_font6, { color: colours.softInk }),
};

/** Where the text of a page may go. */
const body = { left: 56, right: pdf.width - 48, top: 52, bottom: pdf.height - 64 };
body.width = body.right - body.left;

const leading = 12;
const gap = 12;
/**
 * Between cells side by side: two em of the largest text that stands in a cell, so that a line
 * that ends in a hyphen or a short word does not read on into the next column.
 */
const columnGap = 2 * Math.max(...[fonts.text, fonts.answer, fonts.note, fonts.caption].map(font => font.size));
const hairline = { stroke: colours.line, width: 0.5 };

/** A piece of text in one font; cells are lists of them. */
const run = (text, font = fonts.text) => ({ text, font });
const note = text => run(text, fonts.note);
const answer = text => (text ? run(text, fonts.answer) : note("keine Angabe"));

function textRightAligned(right, y, text, font) {
    pdf.text(right - pdf.textWidth(text, font), y, text, font);
}

function rule(y, paint = hairline) {
    pdf.lines([[body.left, y, body.right, y]], paint);
}
