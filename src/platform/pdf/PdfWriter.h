#pragma once

#include "platform/pdf/PdfFont.h"
#include "platform/pdf/PdfPictures.h"

#include <QPainterPath>
#include <QRectF>

#include <memory>

class Hyphenator;

/// How a path is painted. An invalid colour leaves out the line or the filling.
struct PdfPaint {
    QColor stroke;
    QColor fill;
    double width = 1;
    double opacity = 1;
    /// If not empty, nothing is painted outside it.
    QRectF clip;
};

/// Makes a PDF of A4 pages with libharu. Lengths are points, counted from the page's top left
/// corner. Every function throws a Failure when it fails.
class PdfWriter
{
public:
    static constexpr QSizeF pageSize{595.28, 841.89};

    /// `hyphenator` must outlive the writer.
    explicit PdfWriter(const Hyphenator& hyphenator);
    ~PdfWriter();

    void setTitle(const QString& title);

    /// Drawing goes to the page that was added or selected last.
    void addPage();
    /// Pages count from 0.
    void selectPage(int index);
    int pageCount() const;

    double textWidth(const QString& text, const PdfFont& font) const;
    /// Breaks a text into lines: at its line breaks, between words, after a hyphen, at a syllable
    /// of a German word, where it gets a hyphen, and within a syllable only if that is too long for
    /// a line of its own. An e-mail or web address too long for a line breaks only after "@", ".",
    /// "-" or "/", and gets no hyphen; within a part only if that part is too long for a line.
    QStringList wrap(const QString& text, const PdfFont& font, double width) const;

    /// `start` is the left end of the baseline.
    void drawText(QPointF start, const QString& text, const PdfFont& font);
    /// Lines have round ends and corners.
    void drawPath(const QPainterPath& path, const PdfPaint& paint);
    void drawPicture(const QRectF& frame, PdfPicture picture);

    /// The bytes of the file. To be called once.
    QByteArray finish(const std::stop_token& stop = {});

private:
    struct Document;
    std::unique_ptr<Document> m_document;
    const Hyphenator& m_hyphenator;
};
