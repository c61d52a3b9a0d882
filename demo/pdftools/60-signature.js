// Signatures, as the strokes they were drawn with.

const signatureField = { width: body.width / 2 - gap, height: 84 };

function boundsOf(strokes) {
    const extent = axis => {
        let least = Infinity;
        let most = -Infinity;
        for (const stroke of strokes) {
            for (const point of stroke.points) {
                least = Math.min(least, point[axis]);
                most = Math.max(most, point[axis]);
            }
        }
        return [least, most - least];
    };
    const [x, width] = extent("x");
    const [y, height] = extent("y");
    // A dot or a short dash must not be blown up to fill the field.
    return { x, y, width: Math.max(width, signatureField.width), height: Math.max(height, 1) };
}

function drawSignature(strokes, field) {
    const foot = field.y + field.height + 4;
    if (strokes.length) {
        const bounds = boundsOf(strokes);
        const frame = fit(bounds, field, true);
        frame.y = field.y + field.height - frame.height;
        drawStrokes(strokes, mapping(bounds, frame), { stroke: colours.pen, width: 1.1 });
    } else {
        pdf.text(field.x, foot - 6, "nicht unterschrieben", fonts.note);
    }
    pdf.lines([[field.x, foot, field.x + field.width, foot]], { stroke: colours.softInk, width: 0.6 });
    return foot;
}

// Two signatures in a row stand side by side, so that neither is left alone on a last page.
family({ 14: {} }, (sheet, page) => {
    const heading = linesOf([run(sheet.heading, fonts.heading)], signatureField.width);
    const caption = linesOf([note(page.Sub)], signatureField.width);
    const height = (heading.length + caption.length) * leading + signatureField.height + 2 * gap;
    sheet.heading = "";

    const { x, y } = sheet.halfBlock(height);
    const field = Object.assign({ x, y: drawLines(heading, x, y + 9) + 6 }, signatureField);
    drawLines(caption, x, drawSignature(strokesOf(page.Signature), field) + 4);
});
