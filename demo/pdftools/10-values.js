// The demo landlord's PDF module. The server joins the files of this folder in name order and signs
// the result; docs/PDF_MODULE.md says what a module sees and can call.
//
// This file: reading the values of a page.

"use strict";

/** The renderer of each page type, entered by the files that follow. */
const renderers = new Map();

/** `types` gives each page type of a family what sets it apart; `render` gets that as `shape`. */
function family(types, render) {
    for (const type of Object.keys(types))
        renderers.set(Number(type), (sheet, page) => render(sheet, page, types[type]));
}

/** 1, 2, … `count`. */
const upTo = count => Array.from({ length: count || 0 }, (_, index) => index + 1);

/** The rows that the tablet showed: an empty key hides its row, a missing one does not. */
const shownRows = (page, count, keyOf = n => "Desc" + n) =>
    upTo(count).filter(n => page[keyOf(n)] !== "");

const joined = (texts, separator) => texts.filter(Boolean).join(separator);
/** What was entered as a remark: a template's prompt that nobody touched is none. */
const remarkOf = text => (/^\(Bemerkung(en)?\)$/.test(text) ? "" : text);
const isSet = flag => flag === "true" || flag === "1";
const yesOrNo = ticked => (ticked ? "Ja" : "Nein");

/** The caption of a stored choice, which counts from 1; nothing if it names no option. */
function chosen(value, captions) {
    const index = upTo(captions.length).map(String).indexOf(value);
    return index < 0 ? "" : captions[index] || "Antwort " + value;
}

const labels = (page, count) => upTo(count).map(k => page["Label" + k]);

/** A decimal comma is understood; what is no number counts as 0. */
function number(text) {
    const value = Number((text || "").replace(",", "."));
    return isFinite(value) ? value : 0;
}

/** 1234.5 as "1.234,5". */
function german(digits) {
    const [whole, fraction] = String(digits).split(".");
    return joined([whole.replace(/\d(?=(\d{3})+$)/g, "$&."), fraction], ",");
}

const euros = value => german(value.toFixed(2)) + " €";

/** A reading as the tablet stores it, "20418.7", in German form; any other text as it stands. */
const reading = text => (/^-?\d+(\.\d+)?$/.test(text || "") ? german(text) : text);

/**
 * The figures with a unit after them in a text, such as "219.90 € netto", in German form. The
 * tablet writes a decimal point, but a bare "3.2" may be the name of a flat.
 */
const germanFigures = text =>
    (text || "").replace(/(^|[^\w.,])(\d+\.\d+)(?=\s?(€|kWh|m³|m²|%)(?![\w]))/g,
                         (match, before, digits) => before + german(digits));

const entities = new Map([
    ["amp", "&"], ["lt", "<"], ["gt", ">"], ["quot", '"'], ["apos", "'"], ["nbsp", " "],
    ["auml", "ä"], ["ouml", "ö"], ["uuml", "ü"], ["Auml", "Ä"], ["Ouml", "Ö"], ["Uuml", "Ü"],
    ["szlig", "ß"], ["euro", "€"], ["sect", "§"], ["ndash", "–"],
]);

function entityText(entity, name) {
    const code = name[0] === "#" ? Number("0" + name.slice(1)) : NaN;
    return code <= 0x10ffff ? String.fromCodePoint(code) : entities.get(name) || entity;
}

/** The words of a text that the tablet shows as HTML, with its paragraphs and lists. */
function plain(html) {
    // Line ends count where no paragraphs are marked.
    return (html || "")
        .replace(/\n/g, /<(br|p|div|tr|ul|ol|li|h\d)\b/i.test(html) ? " " : "<br>")
        .replace(/\s+/g, " ")
        .replace(/<li\b[^>]*>/gi, "\n• ")
        .replace(/<br\b[^>]*>|<\/?(p|div|h\d|ul|ol|tr)\b[^>]*>/gi, "\n")
        .replace(/<\/t[dh]>/gi, " ")
        .replace(/<\/?[a-z][^>]*>/gi, "")
        .replace(/ *\n\s*/g, "\n")
        .replace(/&(#?\w+);/g, entityText)
        .trim();
}
