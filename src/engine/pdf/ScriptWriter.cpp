/*
 * Carries out the drawing calls of a PDF module's script on a PdfWriter. Script values are first
 * turned into bounded lengths, colours, fonts and paints, then drawn inside guarded, which turns a
 * C++ exception into a script error. Pictures are registered by photo or kitPicture, which return
 * a handle with an id, and picture draws them by that id. Nothing reaches the PDF file until save,
 * which then begins an empty document.
 */
#include "engine/pdf/ScriptWriter.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "platform/files/PlainName.h"
#include "platform/pictures/Pictures.h"

#include <QJSEngine>

namespace {

/// Far outside the page, yet within what a PDF can hold.
constexpr double farthest = 10'000;

// Infinities and huge values end at the limit: 12000 becomes 10000. NaN needs its own test, since
// clamp would let it through.
double length(double value)
{
    if (std::isnan(value))
        throw Failure("a length is not a number");
    return std::clamp(value, -farthest, farthest);
}

// A missing property is undefined and converts to NaN, so a required length that was left out
// fails instead of counting as 0.
double length(const QJSValue& value)
{
    return length(value.toNumber());
}

QRectF frameOf(const QJSValue& frame)
{
    return {length(frame.property("x")), length(frame.property("y")),
            length(frame.property("width")), length(frame.property("height"))};
}

// Anything but a string, a missing property included, gives an invalid QColor.
QColor colorOf(const QJSValue& color)
{
    return color.isString() ? QColor::fromString(color.toString()) : QColor();
}

PdfFont fontOf(const QJSValue& font)
{
    return {length(font.property("size")), font.property("bold").toBool(),
            colorOf(font.property("color"))};
}

// The optional lengths are read only if present, because a missing one would throw in length.
// Otherwise the defaults of PdfPaint stay.
PdfPaint paintOf(const QJSValue& value)
{
    PdfPaint paint{colorOf(value.property("stroke")), colorOf(value.property("fill"))};
    if (value.hasProperty("width"))
        paint.width = length(value.property("width"));
    if (value.hasProperty("opacity"))
        paint.opacity = length(value.property("opacity"));
    if (value.hasProperty("clip"))
        paint.clip = frameOf(value.property("clip"));
    return paint;
}

// A value without a length counts as 0, so loops over it do nothing.
quint32 countOf(const QJSValue& array)
{
    return array.property("length").toUInt();
}

void addStroke(QPainterPath& path, const QJSValue& coordinates)
{
    const auto point = [&](quint32 index) {
        return QPointF(length(coordinates.property(index)),
                       length(coordinates.property(index + 1)));
    };
    path.moveTo(point(0));
    // A path drops a line without length, but a single point is to show as a dot.
    path.lineTo(point(0) + QPointF(0.01, 0));
    // Coordinates come in pairs: [0, 0, 10, 10] starts at (0, 0) and draws a line to (10, 10). An
    // odd number of them fails, as the last y is undefined.
    for (quint32 index = 2, count = countOf(coordinates); index < count; index += 2)
        path.lineTo(point(index));
}

} // namespace

// The order is kept by reference and has to outlive this writer.
ScriptWriter::ScriptWriter(const PdfOrder& order, std::stop_token stop)
    : m_order(order)
    , m_stop(std::move(stop))
{
}

// An exception must not travel through the engine: it becomes an error of the script.
template <class Action>
auto ScriptWriter::guarded(Action action) -> decltype(action())
{
    try {
        return action();
    } catch (const std::exception& failure) {
        // throwError only marks the error in the engine, so a default value still has to be
        // returned to the script.
        qjsEngine(this)->throwError(QString::fromUtf8(failure.what()));
        return decltype(action())();
    }
}

void ScriptWriter::startOver()
{
    // m_pictures is left alone, so handles from before stay valid for the new document.
    guarded([&] { m_writer.emplace(*m_order.hyphenator); });
}

void ScriptWriter::setTitle(const QString& title)
{
    guarded([&] { m_writer->setTitle(title); });
}

void ScriptWriter::addPage()
{
    guarded([&] { m_writer->addPage(); });
}

void ScriptWriter::selectPage(int index)
{
    guarded([&] { m_writer->selectPage(index); });
}

double ScriptWriter::textWidth(const QString& text, const QJSValue& font)
{
    return guarded([&] { return m_writer->textWidth(text, fontOf(font)); });
}

QJSValue ScriptWriter::wrap(const QString& text, const QJSValue& font, double width)
{
    return guarded([&] {
        QJSValue lines = qjsEngine(this)->newArray();
        // The current length is the next free index, so each line is appended.
        for (const QString& line : m_writer->wrap(text, fontOf(font), length(width)))
            lines.setProperty(countOf(lines), line);
        return lines;
    });
}

void ScriptWriter::text(double x, double y, const QString& text, const QJSValue& font)
{
    guarded([&] { m_writer->drawText({length(x), length(y)}, text, fontOf(font)); });
}

void ScriptWriter::rectangle(const QJSValue& frame, const QJSValue& paint, double radius)
{
    guarded([&] {
        QPainterPath path;
        path.addRoundedRect(frameOf(frame), length(radius), length(radius));
        m_writer->drawPath(path, paintOf(paint));
    });
}

void ScriptWriter::circle(double x, double y, double radius, const QJSValue& paint)
{
    guarded([&] {
        QPainterPath path;
        path.addEllipse(QPointF(length(x), length(y)), length(radius), length(radius));
        m_writer->drawPath(path, paintOf(paint));
    });
}

void ScriptWriter::lines(const QJSValue& strokes, const QJSValue& paint)
{
    guarded([&] {
        QPainterPath path;
        // All strokes are collected before anything is drawn, so one bad coordinate leaves out the
        // whole call.
        for (quint32 index = 0, count = countOf(strokes); index < count; ++index)
            addStroke(path, strokes.property(index));
        m_writer->drawPath(path, paintOf(paint));
    });
}

QJSValue ScriptWriter::photo(const QString& address)
{
    // Only the name counts: whatever folder the address gives, the protocol's own is read.
    try {
        const QString path = m_order.pictureFolder / PlainName(address.section('/', -1));
        const auto decode = [path](QSize bound) { return pictures::load(path, bound).image; };
        // A Failure up to here means null for the script and not an error, so a module can go on
        // without the photo.
        return offer({decode, true}, pictures::fullSize(path));
    } catch (const Failure&) {
        return QJSValue::NullValue;
    }
}

QJSValue ScriptWriter::kitPicture(const QString& name)
{
    return guarded([&]() -> QJSValue {
        // The tiny sample only shows whether the picture exists and what its full size is. The
        // decoder asks again with the bound it is given.
        const auto sample = m_order.kitPicture ? m_order.kitPicture(name, {1, 1}) : std::nullopt;
        if (!sample)
            return QJSValue::NullValue;
        const auto decode = [this, name](QSize bound) {
            return m_order.kitPicture(name, bound).value().image;
        };
        return offer({decode}, sample->fullSize);
    });
}

QJSValue ScriptWriter::offer(PdfPicture picture, QSize size)
{
    m_pictures.push_back(std::move(picture));
    QJSValue handle = qjsEngine(this)->newObject();
    // Ids start at 1, the size after the insertion. A handle without an id reads as 0, and picture
    // then looks for index -1, which at() rejects.
    handle.setProperty("id", int(m_pictures.size()));
    handle.setProperty("width", size.width());
    handle.setProperty("height", size.height());
    return handle;
}

void ScriptWriter::picture(const QJSValue& picture, const QJSValue& frame)
{
    guarded([&] {
        m_writer->drawPicture(frameOf(frame), m_pictures.at(picture.property("id").toInt() - 1));
    });
}

void ScriptWriter::save()
{
    guarded([&] {
        // If finish throws, the file is not replaced and the drawing is kept. A second save in the
        // same run replaces the first PDF.
        files::replace(m_order.pdfFile, m_writer->finish(m_stop));
        startOver();
    });
}
