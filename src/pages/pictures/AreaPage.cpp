/*
 * Lets the user choose, tick or read about areas over a picture. Each registered area becomes a
 * hot spot whose RBClicked leads to RBGroup(), which records its number and, for ResButton areas,
 * opens a dialog with the text stored under that number.
 */
#include "pages/pictures/AreaPage.h"

#include "core/MainController.h"

std::span<const AreaPage::Type> AreaPage::types()
{
    using enum HotSpot::Kind;
    // clang-format off
    static constexpr Type table[] = {
        // typ  areas           areaKey  hint
        {   71, std::nullopt,   "",      "" },
        {   73, ResRadioButton, "RB",    "Tippen Sie auf den Bereich, der zutrifft." },
        {   74, ResCheckButton, "CB",    "Tippen Sie auf alle Bereiche, die zutreffen." },
        {   75, ResButton,      "RB",    "Tippen Sie auf einen Bereich, um mehr zu erfahren." },
    };
    // clang-format on
    return table;
}

AreaPage::AreaPage(const PageSetup& setup, const Type& type)
    : HotSpotPage(setup)
    , type(type)
{
    followScaleOf(*BildVorschau);
}

void AreaPage::RegisterButton(int xs, int ys, int xe, int ye, const QString& colour)
{
    // Corners 10,20 and 110,70 give an area of 100 by 50 at 36,116 on the page.
    const QRect area(pictureOrigin + QPoint(xs, ys), QSize(xe - xs, ye - ys));
    const HotSpot* spot = addSpot(*type.areas, area, colour);
    connect(spot, &HotSpot::RBClicked, this, [this, spot] { RBGroup(spot->number); });
}

void AreaPage::RegisterButtonText(const QString& title, const QString& text, int n)
{
    m_infos[n] = {title, text};
}

void AreaPage::RBGroup(int n)
{
    // Spot n sits at index n - 1, and 0 means that there is none to reset. Check areas never get
    // here, since they do not emit RBClicked.
    if (m_value > 0)
        spots()[m_value - 1]->reset();
    m_value = n;
    emit RBGroupValueChanged();

    if (type.areas == HotSpot::ResButton) {
        const PlainDialog& dialog = MyRoot().AlertSystem->open("ResInfo");
        dialog.title->setText(m_infos[n].ButTitel);
        dialog.body->setText(m_infos[n].ButText);
    }
}
