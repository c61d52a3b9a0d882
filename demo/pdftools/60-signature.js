// Signatures, as the strokes they were drawn with.

const signatureField = { width: 260, height: 84 };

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

family({ 14: {} }, (sheet, page) => {
    const caption = linesOf([note(page.Sub)], body.width);
    const y = sheet.block(signatureField.height + 8 + caption.length * leading);
    const field = Object.assign({ x: body.left, y }, signatureField);
    const foot = y + field.height + 4;

    const strokes = strokesOf(page.Signature);
    if (strokes.length) {
        const bounds = boundsOf(strokes);
        const frame = fit(bounds, field, true);
        frame.y = y + field.height - frame.height;
        drawStrokes(strokes, mapping(bounds, frame), { stroke: colours.pen, width: 1.1 });
    } else {
        pdf.text(body.left, foot - 6, "nicht unterschrieben", fonts.note);
    }
    pdf.lines([[body.left, foot, body.left + field.width, foot]], { stroke: colours.softInk, width: 0.6 });
    drawLines(caption, body.left, foot + 4);
});
