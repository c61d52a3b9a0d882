// Pictures and what was drawn on them.

/** The part of the tablet's window in which the overlay editor fits and centres its picture. */
const editorFrame = { x: 54, y: 164, width: 692, height: 836 };
const tallestPhoto = 220;
const markingColours = { 1: "#ff0000", 2: "#00ff00", 3: "#ff00ff" };

/** The largest frame of the shape of `size` in `frame`: centred, or at its left edge. */
function fit(size, frame, centred) {
    const scale = Math.min(frame.width / size.width, frame.height / size.height);
    const width = size.width * scale;
    const height = size.height * scale;
    return {
        x: frame.x + (centred ? (frame.width - width) / 2 : 0),
        y: frame.y + (centred ? (frame.height - height) / 2 : 0),
        width,
        height,
    };
}

/** Carries coordinates from one frame to another of the same shape. */
function mapping(from, to) {
    const scale = to.width / from.width;
    return { scale, x: x => to.x + (x - from.x) * scale, y: y => to.y + (y - from.y) * scale };
}

/** The strokes {colour, points} of an overlay or a signature. Malformed points are left out. */
function strokesOf(text) {
    const strokes = [];
    for (const entry of (text || "").split(",")) {
        const fields = /^([SM]);(-?\d{1,5});(-?\d{1,5})(?:;(\d))?(;|$)/.exec(entry);
        if (!fields)
            continue;
        if (fields[1] === "S" || strokes.length === 0)
            strokes.push({ colour: fields[4], points: [] });
        strokes[strokes.length - 1].points.push({ x: Number(fields[2]), y: Number(fields[3]) });
    }
    return strokes;
}

function drawStrokes(strokes, map, paint) {
    pdf.lines(strokes.map(stroke => {
        const coordinates = [];
        stroke.points.forEach(point => coordinates.push(map.x(point.x), map.y(point.y)));
        return coordinates;
    }), paint);
}

/** Draws a picture in the top left of `room`, with its markings. Returns the frame it fills. */
function drawPicture(picture, room, overlay) {
    const frame = fit(picture, room);
    pdf.picture(picture, frame);
    pdf.rectangle(frame, hairline);

    const map = mapping(fit(picture, editorFrame, true), frame);
    const strokes = strokesOf(overlay);
    for (const colour of Object.keys(markingColours)) {
        drawStrokes(strokes.filter(stroke => stroke.colour === colour), map, {
            stroke: markingColours[colour], width: Math.max(1.2, 5 * map.scale), opacity: 0.7, clip: frame,
        });
    }
    return frame;
}

/** The photos of the boxes whose keys end in `suffixes`, as many in a row as stay legible. */
function photos(sheet, page, suffixes) {
    const taken = suffixes
        .filter(suffix => page["Foto" + suffix])
        .map(suffix => ({ picture: pdf.photo(page["Foto" + suffix]), overlay: page["Overlay" + suffix] }));
    const shots = taken.filter(shot => shot.picture);

    const perRow = shots.length <= 2 || shots.length === 4 ? 2 : 3;
    const width = (body.width - (perRow - 1) * gap) / perRow;
    for (let first = 0; first < shots.length; first += perRow) {
        const row = shots.slice(first, first + perRow);
        const height = Math.max(...row.map(shot => fit(shot.picture, { width, height: tallestPhoto }).height));
        const y = sheet.block(height);
        let x = body.left;
        for (const shot of row)
            x += drawPicture(shot.picture, { x, y, width, height }, shot.overlay).width + gap;
    }
    if (shots.length < taken.length)
        sheet.paragraph("Ein Foto dieser Seite konnte nicht gelesen werden.", fonts.note);
}
