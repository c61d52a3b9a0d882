/*
 * Sets text and shapes on PDF pages through libharu, in two phases. Pages are made at once, but
 * drawText(), drawPath() and drawPicture() only queue an action for the current page, so a page
 * must exist before the first of them. finish() has the pictures decoded, replays the queue in
 * order and returns the file's bytes. Callers measure y downwards from the top of the page,
 * libharu upwards from the bottom; fromBottom() converts between them.
 */
#include "platform/pdf/PdfWriter.h"

#include "platform/Failure.h"
#include "platform/pdf/Cp1252.h"
#include "platform/text/Hyphenator.h"

#include <QRegularExpression>

#include <hpdf.h>

namespace {

constexpr QChar softHyphen(0x00AD);

/// A line as it is printed: its soft hyphens are gone, except that one at its end is drawn.
QString printed(const QString& line)
{
    // Trimmed first, so that a soft hyphen with blanks after it still counts as the line's end.
    // With "|" for a soft hyphen, "Sil|be|" becomes "Silbe-" and "Sil|be" becomes "Silbe".
    QString text = line.trimmed();
    const bool broken = text.endsWith(softHyphen);
    text.remove(softHyphen);
    return broken ? text + '-' : text;
}

// On a page 800 points high, y = 100 becomes 700.
QPointF fromBottom(QPointF point)
{
    return {point.x(), PdfWriter::pageSize.height() - point.y()};
}

const HPDF_BYTE* unsignedData(const QByteArray& bytes)
{
    return reinterpret_cast<const HPDF_BYTE*>(bytes.constData());
}

void addPath(HPDF_Page page, const QPainterPath& path)
{
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element element = path.elementAt(index);
        const QPointF point = fromBottom(element);
        if (element.isMoveTo()) {
            HPDF_Page_MoveTo(page, point.x(), point.y());
        } else if (element.isLineTo()) {
            HPDF_Page_LineTo(page, point.x(), point.y());
        } else {
            // QPainterPath stores a curve as three elements in a row: two control points and the
            // end. The loop's index moves past the last two here, or they would be taken for
            // curves of their own.
            const QPointF second = fromBottom(path.elementAt(++index));
            const QPointF end = fromBottom(path.elementAt(++index));
            HPDF_Page_CurveTo(page, point.x(), point.y(), second.x(), second.y(), end.x(), end.y());
        }
    }
}

void setFill(HPDF_Page page, const QColor& color)
{
    HPDF_Page_SetRGBFill(page, color.redF(), color.greenF(), color.blueF());
}

void setStroke(HPDF_Page page, const QColor& color, double width)
{
    HPDF_Page_SetRGBStroke(page, color.redF(), color.greenF(), color.blueF());
    HPDF_Page_SetLineWidth(page, width);
    HPDF_Page_SetLineCap(page, HPDF_ROUND_END);
    HPDF_Page_SetLineJoin(page, HPDF_ROUND_JOIN);
}

void clipTo(HPDF_Page page, const QRectF& frame)
{
    // A rectangle in PDF starts at its lower left corner, which is the frame's bottom left before
    // the flip.
    const QPointF corner = fromBottom(frame.bottomLeft());
    HPDF_Page_Rectangle(page, corner.x(), corner.y(), frame.width(), frame.height());
    HPDF_Page_Clip(page);
    // The clip takes effect with the operator that ends the path; this one ends it without
    // painting the frame. Only a restored graphics state widens the clip again.
    HPDF_Page_EndPath(page);
}

} // namespace

// What the writer keeps between its calls: the libharu document, the current page and the queue
// that finish() works off.
struct PdfWriter::Document {
    // With no error handler given, libharu only records a failure, so check() has to look for it.
    // Fonts, pages and images belong to this document and are freed with it.
    std::unique_ptr<_HPDF_Doc_Rec, decltype(&HPDF_Free)> pdf{HPDF_New(nullptr, nullptr), HPDF_Free};
    HPDF_Font regular = nullptr;
    HPDF_Font bold = nullptr;
    std::vector<HPDF_Page> pages;
    HPDF_Page page = nullptr;

    // libharu wants a picture's bytes when it is drawn, and they are made only at the end. So all
    // drawing waits for finish(), which keeps what lies on top of what.
    std::vector<std::function<void()>> drawing;
    PdfPictures pictures;
    std::vector<PrintedPicture> printed;

    /// libharu remembers a failure until it is reset, so one look covers a series of calls.
    void check() const
    {
        if (const HPDF_STATUS error = HPDF_GetError(pdf.get()); error != HPDF_OK)
            throw Failure(QString("the PDF writer failed with error 0x%1").arg(error, 0, 16));
    }

    HPDF_Font face(const PdfFont& font) const { return font.bold ? bold : regular; }

    // Binds the page that is current now, so a later addPage() or selectPage() does not move what
    // is already queued.
    void draw(std::function<void(HPDF_Page)> action)
    {
        if (!page)
            throw Failure("the PDF has no page yet");
        drawing.push_back(std::bind_front(std::move(action), page));
    }

    // Holds for all that follows on the page until the graphics state is restored, so the caller
    // saves the state first.
    void setOpacity(HPDF_Page target, double opacity) const
    {
        const HPDF_ExtGState state = HPDF_CreateExtGState(pdf.get());
        HPDF_ExtGState_SetAlphaFill(state, opacity);
        HPDF_ExtGState_SetAlphaStroke(state, opacity);
        HPDF_Page_SetExtGState(target, state);
    }

    HPDF_Image embed(const PrintedPicture& picture) const
    {
        const HPDF_BYTE* data = unsignedData(picture.bytes);
        if (picture.isJpeg)
            return HPDF_LoadJpegImageFromMem(pdf.get(), data, picture.bytes.size());
        // Raw rows have 8 bits for each of three colours and no padding: 20 by 10 pixels are 600
        // bytes.
        return HPDF_LoadRawImageFromMem(pdf.get(), data, picture.size.width(),
                                        picture.size.height(), HPDF_CS_DEVICE_RGB, 8);
    }
};

PdfWriter::PdfWriter(const Hyphenator& hyphenator)
    : m_document(std::make_unique<Document>())
    , m_hyphenator(hyphenator)
{
    const HPDF_Doc pdf = m_document->pdf.get();
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    // The encoding has to match toCp1252(), whose bytes reach these fonts unchanged.
    m_document->regular = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    m_document->bold = HPDF_GetFont(pdf, "Helvetica-Bold", "WinAnsiEncoding");
    m_document->check();
}

PdfWriter::~PdfWriter() = default;

void PdfWriter::setTitle(const QString& title)
{
    HPDF_SetInfoAttr(m_document->pdf.get(), HPDF_INFO_TITLE, toCp1252(title));
    m_document->check();
}

void PdfWriter::addPage()
{
    const HPDF_Page page = HPDF_AddPage(m_document->pdf.get());
    HPDF_Page_SetWidth(page, pageSize.width());
    HPDF_Page_SetHeight(page, pageSize.height());
    // Checked before the page is stored, so a page that could not be made never becomes the
    // current one.
    m_document->check();
    m_document->pages.push_back(page);
    m_document->page = page;
}

void PdfWriter::selectPage(int index)
{
    // Pages count from 0.
    if (index < 0 || index >= pageCount())
        throw Failure(QString("the PDF has no page %1").arg(index));
    m_document->page = m_document->pages[index];
}

int PdfWriter::pageCount() const
{
    return int(m_document->pages.size());
}

double PdfWriter::textWidth(const QString& text, const PdfFont& font) const
{
    // Measures the bytes that drawText() will print, so a sign replaced by several letters counts
    // with all of them.
    const QByteArray bytes = toCp1252(text);
    const HPDF_TextWidth thousandths =
        HPDF_Font_TextWidth(m_document->face(font), unsignedData(bytes), bytes.size());
    // Font widths are in thousandths of the size: 5000 at size 12 is 60 points.
    return thousandths.width * font.size / 1000;
}

QStringList PdfWriter::wrap(const QString& text, const PdfFont& font, double width) const
{
    // A piece is a word's part up to a hyphen or a syllable's soft hyphen, or the rest of a word
    // with the blanks after it. An address is one piece where it fits a line: a line ending at
    // its own hyphen would read as one that was drawn. One that fits no line breaks only after
    // its joints, where a reader sees that it goes on, and gets no hyphen that is not its own.
    static const QRegularExpression words(R"(\S+\s*)");
    // With "|" for a soft hyphen, "Sil|be " gives "Sil|" and "be ".
    static const QRegularExpression pieces(R"([^\s\-\x{AD}]*[\-\x{AD}]+\s*|\S+\s*)");
    static const QRegularExpression addressPieces(R"([^\s@./\-]*[@./\-]+\s*|\S+\s*)");
    static const QRegularExpression lineBreak(R"(\R)");

    QStringList lines;
    // Measures the line as it would be printed if it ended here: blanks at its end cost nothing,
    // but a soft hyphen there needs the width of a drawn one.
    const auto fits = [&](const QString& line) { return textWidth(printed(line), font) <= width; };
    for (const QString& paragraph : m_hyphenator.hyphenated(text).split(lineBreak)) {
        QString line;
        const auto append = [&](const QString& piece) {
            // An empty line takes any piece, however wide, so no empty line is put out ahead of
            // it.
            if (!line.isEmpty() && !fits(line + piece))
                lines << printed(std::exchange(line, {}));
            line += piece;
        };
        const auto appendPiece = [&](const QString& piece) {
            if (fits(piece))
                return append(piece);
            // A piece wider than a whole line is filled in sign by sign, without a hyphen. Going
            // by code points keeps surrogate pairs together.
            for (const char32_t sign : piece.toUcs4())
                append(QString::fromUcs4(&sign, 1));
        };
        for (const QRegularExpressionMatch& word : words.globalMatch(paragraph)) {
            // The match includes the blanks after the word, which are not part of an address.
            const bool address = Hyphenator::isAddress(word.captured().trimmed());
            if (address && fits(word.captured())) {
                append(word.captured());
                continue;
            }
            for (const QRegularExpressionMatch& piece :
                 (address ? addressPieces : pieces).globalMatch(word.captured()))
                appendPiece(piece.captured());
        }
        // Also runs for a paragraph without words, so an empty one yields an empty line.
        lines << printed(line);
    }
    return lines;
}

void PdfWriter::drawText(QPointF start, const QString& text, const PdfFont& font)
{
    // Expects one line, as wrap() returns it: a line break in the text would be printed as a
    // blank. Colour and font are set each time, so nothing depends on what was drawn before.
    m_document->draw([=, face = m_document->face(font), at = fromBottom(start)](HPDF_Page page) {
        setFill(page, font.color);
        HPDF_Page_BeginText(page);
        HPDF_Page_SetFontAndSize(page, face, font.size);
        HPDF_Page_TextOut(page, at.x(), at.y(), toCp1252(text));
        HPDF_Page_EndText(page);
    });
}

void PdfWriter::drawPath(const QPainterPath& path, const PdfPaint& paint)
{
    // An invalid colour means that this part is not painted; with neither stroke nor fill there is
    // nothing to queue.
    if (path.isEmpty() || !(paint.stroke.isValid() || paint.fill.isValid()))
        return;
    m_document->draw([this, path, paint](HPDF_Page page) {
        HPDF_Page_GSave(page);
        if (!paint.clip.isEmpty())
            clipTo(page, paint.clip);
        if (paint.opacity < 1)
            m_document->setOpacity(page, paint.opacity);
        if (paint.fill.isValid())
            setFill(page, paint.fill);
        if (paint.stroke.isValid())
            setStroke(page, paint.stroke, paint.width);

        // Clip, opacity and colours have to be set by now: once a path is begun, libharu accepts
        // only path operators until it is painted.
        addPath(page, path);
        if (!paint.fill.isValid())
            HPDF_Page_Stroke(page);
        else if (!paint.stroke.isValid())
            HPDF_Page_Fill(page);
        else
            HPDF_Page_FillStroke(page);
        // Takes back clip, opacity and colours, which would otherwise apply to the next action on
        // this page.
        HPDF_Page_GRestore(page);
    });
}

void PdfWriter::drawPicture(const QRectF& frame, PdfPicture picture)
{
    // The frame's size decides how many pixels are decoded: 72 by 36 points ask for 220 by 110.
    // The index leads to the same picture in `printed`.
    const size_t index = m_document->pictures.add(std::move(picture), frame.size());
    m_document->draw([this, frame, index](HPDF_Page page) {
        // Emptying the entry lets go of the picture's bytes once it is embedded, rather than
        // keeping them all to the end.
        const HPDF_Image image = m_document->embed(std::exchange(m_document->printed[index], {}));
        m_document->check();
        const QPointF corner = fromBottom(frame.bottomLeft());
        HPDF_Page_DrawImage(page, image, corner.x(), corner.y(), frame.width(), frame.height());
    });
}

QByteArray PdfWriter::finish(const std::stop_token& stop)
{
    if (pageCount() == 0)
        throw Failure("the PDF has no page");
    // Has to come before the replay, whose picture actions read `printed`. When told to stop, it
    // throws before anything is drawn.
    m_document->printed = m_document->pictures.print(stop);
    for (const auto& action : std::exchange(m_document->drawing, {})) {
        action();
        // Checked after each action, so that a failure ends the replay where it happens.
        m_document->check();
    }

    const HPDF_Doc pdf = m_document->pdf.get();
    HPDF_SaveToStream(pdf);
    m_document->check();
    // Goes in as the room in the buffer and comes back as the number of bytes read, which shows
    // whether the file is whole.
    HPDF_UINT32 size = HPDF_GetStreamSize(pdf);
    QByteArray bytes(size, Qt::Uninitialized);
    HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size != bytes.size())
        throw Failure("the PDF writer lost the end of the file");
    return bytes;
}
