/*
 * Shows the logo, either a decoded picture or an SVG into which the application writes its own
 * state. `load` keeps the SVG's source, and a changed label or progress bar leads through `redraw`
 * to `drawn`, which has filledIn copy that source with the present values and renders the copy.
 * The link is the element's id, which names a member of this view.
 */
#include "core/header/LogoView.h"

#include "platform/Failure.h"
#include "platform/pictures/Pictures.h"
#include "platform/pictures/SvgCheck.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Twice the room in the header, so that the logo stays sharp on a larger screen.
constexpr QSize bound(2 * 666, 2 * 68);

// Writes the bar's start tag with its width replaced, 0 while the bar is hidden. The element stays
// open; the caller's loop copies its content and end tag.
void writeBar(QXmlStreamWriter& out, const QXmlStreamReader& in, const ProgressBar& bar)
{
    out.writeStartElement(in.qualifiedName().toString());
    for (const QXmlStreamAttribute& attribute : in.attributes()) {
        if (attribute.name() != u"width")
            out.writeAttribute(attribute);
    }
    out.writeAttribute("width", QString::number(bar.isVisible() ? bar.width() : 0));
}

QByteArray filledIn(const QByteArray& svg, const LogoView& logo)
{
    QByteArray filled;
    QXmlStreamWriter out(&filled);
    QXmlStreamReader in(svg);
    // Prefixed names then count as plain names, so the copy passes them on as written.
    in.setNamespaceProcessing(false);
    while (in.readNext(), !in.atEnd()) {
        const View* member = logo.member(in.attributes().value("id").toString());
        if (member == logo.BalkenStep) {
            writeBar(out, in, *logo.BalkenStep);
            continue;
        }
        out.writeCurrentToken(in);
        if (const auto* label = qobject_cast<const Label*>(member);
            label && !label->text().isEmpty()) {
            // The text takes the place of all that the element held. The reader is moved past the
            // end tag, which is why it is written here. A label without text leaves the logo's own
            // content standing.
            out.writeCharacters(label->text());
            out.writeEndElement();
            in.skipCurrentElement();
        }
    }
    return filled;
}

} // namespace

LogoView::LogoView(View* parent, const QString& name)
    : Picture(parent, name)
{
    for (const Label* label : {TITEL, VERSION})
        connect(label, &Label::textChanged, this, &LogoView::redraw);
    // Each redraw renders the whole SVG, so the bar's changes count only if the logo has an
    // element for it.
    const auto followBar = [this] {
        if (m_drawsBar)
            redraw();
    };
    connect(BalkenStep, &ProgressBar::widthChanged, this, followBar);
    connect(BalkenStep, &View::visibleChanged, this, followBar);
}

void LogoView::load(const QByteArray& bytes)
{
    const bool isSvg = QXmlStreamReader(bytes).readNextStartElement();
    if (isSvg)
        checkSelfContained(bytes);
    // What can fail comes before the members change, so a refused logo leaves the former one in
    // place.
    const QImage image = isSvg ? drawn(bytes) : pictures::decode(bytes, bound).image;
    if (image.isNull())
        throw Failure("the logo is no picture");
    m_svg = isSvg ? bytes : QByteArray();
    m_drawsBar = isSvg && QSvgRenderer(bytes).elementExists(BalkenStep->name());
    setImage(image);
    emit loaded();
}

void LogoView::clear()
{
    // Must come before the title is emptied: that change calls `redraw`, which would paint the old
    // SVG again.
    m_svg.clear();
    m_drawsBar = false;
    TITEL->setText({});
    setImage({});
    emit loaded();
}

QImage LogoView::drawn(const QByteArray& svg) const
{
    QSvgRenderer renderer(filledIn(svg, *this));
    // Small drawings are enlarged too: 200 x 100 becomes 272 x 136, limited by the height.
    QImage image(renderer.defaultSize().scaled(bound, Qt::KeepAspectRatio),
                 QImage::Format_ARGB32_Premultiplied);
    if (!renderer.isValid() || image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

void LogoView::redraw()
{
    // Empty for a decoded picture, which has nothing to fill in.
    if (!m_svg.isEmpty())
        setImage(drawn(m_svg));
}
