/*
 * Makes a tappable spot from a stored area and decides by kind what a press does to its state and
 * whether it is reported.
 */
#include "pages/pictures/HotSpot.h"

namespace {

QColor tintOf(const QString& text)
{
    const QString number = text.trimmed();
    // "255" is read as decimal and gives blue, "0xFF0000" gives red.
    const int base = number.startsWith("0x", Qt::CaseInsensitive) ? 16 : 10;
    return QColor::fromRgb(QRgb(number.toLongLong(nullptr, base)));
}

} // namespace

HotSpot::HotSpot(View* parent, Kind kind, int number, const QRect& area, const QString& colour)
    : Choice(parent, QString("R%1").arg(number), Trigger::Press)
    , kind(kind)
    , number(number)
    , x(area.x())
    , y(area.y())
    , width(area.width())
    , height(area.height())
    , tint(tintOf(colour))
    , m_shown(area)
{
}

void HotSpot::setShown(const QRectF& shown)
{
    if (std::exchange(m_shown, shown) != shown)
        emit shownChanged();
}

void HotSpot::ButClicked()
{
    if (kind == ResCheckButton)
        return setState(!State());
    if (State())
        return;
    // Reported first, so that the page can reset the previous option before this one is set. Areas
    // of the other kinds stay unset and report again on the next press.
    emit RBClicked();
    setState(kind == ResRadioButton);
}
