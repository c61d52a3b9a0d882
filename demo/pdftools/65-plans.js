// Pictures with areas, markers and markings.

/** Where a page shows its picture, in the page's coordinates, which are those of the markers. */
const pictureFrame = { x: 26, y: 96, width: 692, height: 836 };
const markerSize = 76;

/** A tint is stored as a number, decimal or with "0x". */
const tint = text => "#" + (0x1000000 + (Number(text) & 0xffffff)).toString(16).slice(1);

/** As large as reads well. */
const planSize = picture => fit(picture, { width: Math.min(body.width, picture.width * 0.6), height: 280 });

/** Draws a picture. Returns its frame, or nothing if it is missing. */
function plan(sheet, picture, overlay) {
    if (!picture) {
        sheet.paragraph("Kein Bild vorhanden.", fonts.note);
        return null;
    }
    const size = planSize(picture);
    return drawPicture(picture, Object.assign(size, { x: body.left, y: sheet.block(size.height) }), overlay);
}

/** Areas and markers count in a kit picture's own pixels, also where the page shows it smaller. */
const kitFrame = picture => styled(pictureFrame, { width: picture.width, height: picture.height });

/** A number on a disc, readable on any picture. */
function badge(x, y, n, colour) {
    pdf.circle(x, y, 7, { fill: "#ffffff", stroke: colour, width: 1.2 });
    pdf.text(x - pdf.textWidth(String(n), fonts.answer) / 2, y + 3.2, String(n), fonts.answer);
}

/** Draws the kit picture with its numbered areas, the marked ones filled. Returns their numbers. */
function planWithAreas(sheet, page, kind, isMarked) {
    const areas = page[kind + "Areas"] || {};
    const numbers = upTo(Object.keys(areas).length);
    const picture = pdf.kitPicture(page.ResBild || "");
    const frame = plan(sheet, picture);
    for (const n of frame ? numbers : []) {
        const fields = (areas[kind + n] || "").split(",");
        const [xs, ys, xe, ye] = upTo(4).map(k => Math.trunc(number(fields[k - 1])));
        const map = mapping(styled(kitFrame(picture), { x: 0, y: 0 }), frame);
        const area = { x: map.x(xs), y: map.y(ys), width: (xe - xs) * map.scale, height: (ye - ys) * map.scale };
        const colour = tint(fields[4]);
        if (isMarked(n))
            pdf.rectangle(area, { fill: colour, opacity: 0.35, clip: frame }, 2);
        pdf.rectangle(area, { stroke: colour, width: isMarked(n) ? 1.8 : 0.5, clip: frame }, 2);
        badge(area.x + 10, area.y + 10, n, colour);
    }
    return numbers;
}

function markers(sheet, page, picture, shownFrame, overlay) {
    const points = (page.Points || "").length < 2 ? [] : page.Points.split(";");
    // The count stays on the page of its picture.
    if (picture)
        sheet.reserve(planSize(picture).height + gap + 2 * leading);
    const frame = plan(sheet, picture, overlay);
    if (frame) {
        const map = mapping(shownFrame(picture), frame);
        points.forEach((point, index) => {
            const [x, y] = upTo(2).map(k => number(point.split(",")[k - 1]) + markerSize / 2);
            pdf.circle(map.x(x), map.y(y), Math.max(10, map.scale * markerSize / 2),
                       { fill: tint(page.ButColor), opacity: 0.35, clip: frame });
            badge(map.x(x), map.y(y), index + 1, tint(page.ButColor));
        });
    }
    sheet.field("Markierte Stellen", String(points.length));
}

family({ 71: {}, 72: {} }, (sheet, page) => plan(sheet, pdf.kitPicture(page.ResBild || ""), page.Overlay));

family({
    73: { kind: "RB", isMarked: (page, n) => page.RBGValue === String(n) },
    74: { kind: "CB", isMarked: (page, n) => isSet((page.CBValues || {})["CB" + n]) },
}, (sheet, page, { kind, isMarked }) => {
    const marked = n => isMarked(page, n);
    const numbers = planWithAreas(sheet, page, kind, marked);
    sheet.field("Auswahl", numbers.filter(marked).map(n => "Bereich " + n).join(", "));
});

family({ 75: {} }, (sheet, page) => {
    const texts = page.RBTexte || {};
    for (const n of planWithAreas(sheet, page, "RB", () => false))
        sheet.row([run(joined([n, texts["RBTitel" + n]], ": "))], [run(plain(texts["RBText" + n]))]);
});

family({ 76: {} }, (sheet, page) => markers(sheet, page, pdf.kitPicture(page.ResBild || ""), kitFrame));

family({ 77: {} }, (sheet, page) =>
    markers(sheet, page, pdf.photo(page.Foto1 || ""), photo => fit(photo, pictureFrame, true), page.Overlay1));

// The tablet keeps the picture it loaded among the protocol's files, named after its address.
family({ 142: {} }, (sheet, page) => {
    const lastPart = (page.URL || "").split("/").pop().slice(0, 100);
    plan(sheet, pdf.photo(lastPart.slice(0, Math.max(0, lastPart.lastIndexOf("."))) + ".jpg"), page.Overlay);
});
