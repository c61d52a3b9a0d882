// The flow of content down the pages.

const rowPadding = 4;
const questionWidth = 215;

/** The lines of a cell's runs. A run without text takes no line. */
function linesOf(runs, width) {
    return runs
        .filter(piece => piece.text)
        .reduce((lines, { text, font }) =>
            lines.concat(pdf.wrap(text, font, width).map(line => run(line, font))), []);
}

/**
 * The lines of each of the cells side by side. All but the first leave the gap between the columns
 * at their left, so that a right-aligned column keeps its right edge.
 */
const cellLines = cells => cells.map((cell, column) => linesOf(cell.runs, cell.width - (column ? columnGap : 0)));

const rowHeight = cells => Math.max(...cellLines(cells).map(lines => lines.length)) * leading + 2 * rowPadding;

/** Draws lines from `top` down and returns where they end. */
function drawLines(lines, x, top) {
    lines.forEach((line, index) => pdf.text(x, top + index * leading + 9, line.text, line.font));
    return top + lines.length * leading;
}

class Sheet {
    constructor() {
        // Headings wait for their first content: none is left at the foot of a page, or without any.
        this.chapter = "";
        this.heading = "";
        /** Drawn again after each page break within a table. */
        this.tableHead = null;
        /** The top of the right half, while the last thing drawn takes only the left. */
        this.freeHalf = null;
        this.printedLists = new Set();
        this.newPage();
    }

    newPage() {
        pdf.addPage();
        this.y = body.top;
        if (this.tableHead)
            this.tableHead();
    }

    /** Makes room for `height` on one page, below any waiting headings. Returns its top. */
    reserve(height) {
        const chapter = linesOf([run(this.chapter, fonts.chapter)], body.width - 16);
        const heading = linesOf([run(this.heading, fonts.heading)], body.width);
        const heightOf = (lines, spacing) => (lines.length ? lines.length * leading + spacing : 0);
        // Nothing begins with a lone row at the foot of a page.
        const content = Math.max(height, leading * (chapter.length ? 8 : heading.length ? 5 : 0));
        if (this.y + heightOf(chapter, 32) + heightOf(heading, 19) + content > body.bottom)
            this.newPage();

        if (chapter.length) {
            const y = this.y + (this.y > body.top ? 22 : 0);
            pdf.rectangle({ x: body.left, y, width: body.width, height: heightOf(chapter, 10) },
                          { fill: colours.accent }, 3);
            this.y = drawLines(chapter, body.left + 8, y + 5.5) + 4.5;
        }
        if (heading.length)
            this.y = drawLines(heading, body.left, this.y + (this.y > body.top ? 15 : 0)) + 4;
        this.chapter = this.heading = "";
        this.freeHalf = null;
        return this.y;
    }

    /** Takes `height` for a drawing, with some air around it. Returns its top. */
    block(height) {
        const top = this.reserve(height + gap) + gap / 2;
        this.y += height + gap;
        return top;
    }

    /** Like block(), in half the width: beside the half block just before it, if there is one. */
    halfBlock(height) {
        const y = this.freeHalf;
        if (y === null || this.chapter || y + height > body.bottom) {
            this.freeHalf = this.block(height);
            return { x: body.left, y: this.freeHalf };
        }
        this.freeHalf = null;
        this.y = Math.max(this.y, y + height + gap / 2);
        return { x: body.left + body.width / 2 + gap, y };
    }

    /**
     * Cells side by side: {runs, width, right}. Only a long row is broken across pages. `keep` is
     * the height of what must stand on the same page as the row's last line, below it.
     */
    cells(cells, keep = 0) {
        const columns = cellLines(cells);
        const count = Math.max(...columns.map(lines => lines.length));
        this.reserve(Math.min(count, 5) * leading + 2 * rowPadding + (count <= 5 ? keep : 0));
        this.y += rowPadding;
        for (let index = 0; index < count; ++index) {
            const baseline = this.reserve(leading + (index === count - 1 ? rowPadding + keep : 0)) + 9;
            let x = body.left;
            cells.forEach((cell, column) => {
                const line = columns[column][index];
                if (line && cell.right)
                    textRightAligned(x + cell.width, baseline, line.text, line.font);
                else if (line)
                    pdf.text(x + (column ? columnGap : 0), baseline, line.text, line.font);
                x += cell.width;
            });
            this.y += leading;
        }
        this.y += rowPadding;
    }

    paragraph(text, font = fonts.text) {
        if (text)
            this.cells([{ runs: [run(text, font)], width: body.width }]);
    }

    /** A question and its answer, each a list of runs. */
    row(question, reply) {
        this.cells([{ runs: question, width: questionWidth },
                    { runs: reply, width: body.width - questionWidth }]);
        rule(this.y);
    }

    field(caption, value) {
        this.row([run(caption)], [answer(value)]);
    }

    /** A field that is left out when nothing was entered. */
    optionalField(caption, value) {
        if (value)
            this.field(caption, value);
    }

    /**
     * `columns` are {caption, width, right}; the first takes the width that the others leave. A
     * `total` row ends the table, and a page break never leaves it alone under the repeated head:
     * the row before it goes along.
     */
    table(columns, rows, total) {
        const rest = columns.slice(1).reduce((width, column) => width - column.width, body.width);
        const cellsOf = contents => contents.map((runs, index) =>
            ({ runs, width: columns[index].width || rest, right: columns[index].right }));
        const drawRow = (contents, keep) => {
            this.cells(cellsOf(contents), keep);
            rule(this.y);
        };
        const totalHeight = total ? rowHeight(cellsOf(total)) : 0;
        this.reserve(5 * leading);
        this.tableHead = () => drawRow(columns.map(column => [run(column.caption, fonts.caption)]));
        this.tableHead();
        rows.forEach((contents, index) => drawRow(contents, index === rows.length - 1 ? totalHeight : 0));
        if (total)
            drawRow(total);
        this.tableHead = null;
    }
}
