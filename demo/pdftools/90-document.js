// The document as a whole, and the creators that make it.

function letterhead(root) {
    const contact = [note(root.VermieterTelefon), note(root.VermieterEmail)].filter(line => line.text);
    contact.forEach((line, index) => textRightAligned(body.right, body.top + 9 + index * 10, line.text, line.font));
    const name = linesOf([run(root.VermieterTitel, fonts.landlord), note(root.VermieterTitelZusatz)], 330);
    const foot = Math.max(drawLines(name, body.left, body.top), body.top + 2 * leading) + 6;
    rule(foot, { stroke: colours.accent, width: 1.2 });
    return foot;
}

/** Cards side by side, each a list of runs. Returns where they end. */
function cards(top, contents) {
    const width = (body.width - (contents.length - 1) * gap) / contents.length;
    const columns = contents.map(runs => linesOf(runs, width - 20));
    const height = Math.max(...columns.map(lines => lines.length)) * leading + 20;
    columns.forEach((lines, index) => {
        const x = body.left + index * (width + gap);
        pdf.rectangle({ x, y: top, width, height }, { fill: colours.ground }, 4);
        drawLines(lines, x + 10, top + 10);
    });
    return top + height;
}

function head(sheet, root) {
    let y = letterhead(root) + 12;
    for (const line of pdf.wrap(root.ProtokollName || "Protokoll", fonts.title, body.width))
        pdf.text(body.left, y += 27, line, fonts.title);

    const tenant = root.Mieter;
    // Keys of this landlord's own, in those templates that have them.
    const { Lage, Vertragsnummer } = root.ProtokollXML.General || {};
    const party = (role, name, street, postcode, town) =>
        [run(role, fonts.caption), answer(name), run(street), run(joined([postcode, town], " "))];
    sheet.y = cards(y + 16, [
        party("Vermieter", root.VermieterTitel, root.VermieterStrasse, root.VermieterPLZ, root.VermieterWohnort),
        party("Mieter", joined([tenant.PER_VORNAME, tenant.PER_NAME1], " "), tenant.PER_STRASSE,
              tenant.PER_PLZORT, tenant.PER_ORT)
            .concat(note(joined([Lage, Vertragsnummer && "Vertrag " + Vertragsnummer], " · "))),
        [run("Aufgenommen", fonts.caption), answer(root.ProtokollDatum),
         run(joined([root.UserVorname, root.UserNachname], " ")), run(root.UserTelefon)],
    ]);
}

function pages(sheet, document) {
    for (const page of document.Pages || []) {
        // A hidden page may still open a chapter for the pages after it.
        sheet.chapter = page.Chapter || sheet.chapter;
        // `Print` is this landlord's own key, for pages that only guide through the work.
        if (page.Show === "0" || page.Show === "false" || page.Print === "false")
            continue;
        sheet.heading = page.Titel;
        const render = renderers.get(Math.trunc(number(page.Typ)));
        if (render)
            render(sheet, page);
        else
            sheet.paragraph(`Der Seitentyp ${page.Typ} ist unbekannt.`, fonts.note);
        // Before the next page's headings.
        sheet.flush();
    }
}

/**
 * `text` within `width`, shortened if it must be: after its last whole word that fits, or at a
 * syllable of a first word that is too long alone, and then marked with "…".
 */
function shortened(text, font, width) {
    if (pdf.textWidth(text, font) <= width)
        return text;
    const room = width - pdf.textWidth("…", font);
    const words = text.split(/\s+/).filter(Boolean);
    if (room <= 0 || !words.length)
        return "";
    for (let count = words.length - 1; count > 0; --count) {
        // The signs between two words go with those that are left out: "Auszug –" ends "Auszug…".
        const start = words.slice(0, count).join(" ").replace(/[\s,;:·–—-]+$/, "");
        if (start && pdf.textWidth(start, font) <= room)
            return start + "…";
    }
    return pdf.wrap(words[0], font, room)[0].replace(/-$/, "") + "…";
}

function footers(title, ProtokollFileId) {
    const y = body.bottom + 20;
    const count = pdf.pageCount();
    const pageNumber = n => `Seite ${n} von ${count}`;
    // One line: the file id, which the landlord looks for, and the page number stay whole, and a
    // long title gives way to them. Digits are equally wide, so the last page's number is widest.
    const separator = " · ";
    const room = body.width - pdf.textWidth(pageNumber(count), fonts.note) - gap
        - (ProtokollFileId ? pdf.textWidth(separator + ProtokollFileId, fonts.note) : 0);
    const reference = joined([shortened(title || "", fonts.note, room), ProtokollFileId], separator);
    for (const n of upTo(count)) {
        pdf.selectPage(n - 1);
        rule(y);
        pdf.text(body.left, y + leading, reference, fonts.note);
        textRightAligned(body.right, y + leading, pageNumber(n), fonts.note);
    }
}

class Creator {
    Create(ProtokollFileId, root) {
        const sheet = new Sheet();
        pdf.setTitle(root.ProtokollName || ProtokollFileId);
        head(sheet, root);
        pages(sheet, root.ProtokollXML);
        footers(root.ProtokollName, ProtokollFileId);
        pdf.save();
        this.dispatchEvent("PDF", "fertig");
    }
}

// One layout serves every template, so there is a creator under whatever name is asked for.
module.exports = new Proxy({}, { get: () => new Creator() });
