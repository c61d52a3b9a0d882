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
 * Cells side by side, {runs, width, right}, with the lines of each. All but the first leave the gap
 * between the columns at their left, so that a right-aligned column keeps its right edge. A rule
 * below them ends a `ruled` row; a `closing` one, a remark, belongs to the rows before it.
 */
function rowOf(cells, { ruled = false, closing = false } = {}) {
    const columns = cells.map((cell, column) => linesOf(cell.runs, cell.width - (column ? columnGap : 0)));
    return { cells, ruled, closing, columns, count: Math.max(...columns.map(lines => lines.length)) };
}

const rowHeight = row => row.count * leading + 2 * rowPadding;
/** What of a row stands on one sheet: all of a short one, the first lines of a long one. */
const rowLead = row => Math.min(row.count, 5) * leading + 2 * rowPadding;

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
        /** The rows of the protocol's page at hand, which are laid out together by flush(). */
        this.rows = [];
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

    /** Makes room for `height` on one page, below any waiting headings and rows. Returns its top. */
    reserve(height) {
        this.flush();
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
        this.flush();
        const y = this.freeHalf;
        if (y === null || this.chapter || y + height > body.bottom) {
            this.freeHalf = this.block(height);
            return { x: body.left, y: this.freeHalf };
        }
        this.freeHalf = null;
        this.y = Math.max(this.y, y + height + gap / 2);
        return { x: body.left + body.width / 2 + gap, y };
    }

    /** Cells side by side, laid out with the other rows of the protocol's page. */
    cells(cells, kind) {
        this.rows.push(rowOf(cells, kind));
    }

    /** Lays out the waiting rows. */
    flush() {
        const rows = this.rows;
        this.rows = [];
        this.flow(rows);
    }

    /**
     * Rows one below the other, which may go on over a page break, but one that leaves neither the
     * first nor the last row alone, nor a remark: the second row, the last but remarks and each
     * remark stand on the sheet of the row before them.
     */
    flow(rows) {
        const last = rows.map(row => !row.closing).lastIndexOf(true);
        const tied = rows.map((row, index) => index === 1 || index === last || row.closing);
        // What must stand below a row on its sheet: the rows tied to it, or the start of a long one.
        const keep = rows.map(() => 0);
        for (let index = rows.length - 2; index >= 0; --index) {
            const next = rows[index + 1];
            if (tied[index + 1])
                keep[index] = next.count <= 5 ? rowHeight(next) + keep[index + 1] : rowLead(next);
        }
        rows.forEach((row, index) => this.place(row, keep[index]));
    }

    /**
     * Only a long row is broken across pages. `keep` is the height of what must stand on the same
     * page as the row's last line, below it.
     */
    place(row, keep) {
        const { cells, ruled, columns, count } = row;
        this.reserve(count <= 5 ? rowHeight(row) + keep : rowLead(row));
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
        if (ruled)
            rule(this.y);
    }

    paragraph(text, font = fonts.text) {
        if (text)
            this.cells([{ runs: [run(text, font)], width: body.width }]);
    }

    /** A question and its answer, each a list of runs. */
    row(question, reply, closing = false) {
        this.cells([{ runs: question, width: questionWidth }, { runs: reply, width: body.width - questionWidth }],
                   { ruled: true, closing });
    }

    field(caption, value) {
        this.row([run(caption)], [answer(value)]);
    }

    /** A remark on the rows before it, which is left out when nothing was entered. */
    optionalField(caption, value) {
        if (value)
            this.row([run(caption)], [answer(value)], true);
    }

    /**
     * `columns` are {caption, width, right}; the first takes the width that the others leave. A
     * `total` row ends the table. The table goes on over page breaks under its repeated head, which
     * never stands alone, and neither does the last row, or the total: the row before it goes along.
     */
    table(columns, rows, total) {
        const rest = columns.slice(1).reduce((width, column) => width - column.width, body.width);
        const line = contents => rowOf(contents.map((runs, index) =>
            ({ runs, width: columns[index].width || rest, right: columns[index].right })), { ruled: true });
        const head = line(columns.map(column => [run(column.caption, fonts.caption)]));
        this.reserve(5 * leading);
        this.tableHead = () => this.place(head, 0);
        this.flow([head].concat(rows.map(line), total ? [line(total)] : []));
        this.tableHead = null;
    }
}
