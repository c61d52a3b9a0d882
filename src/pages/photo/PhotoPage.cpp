/*
 * Lists the photo page types in a table and builds a page from one row of it. The constructor
 * makes the photo boxes and numbered text fields first, then what else the row asks for: a remark,
 * a note for each box, or a pick list with a radio row. Members that a row does not ask for stay
 * null or empty, so their users have to check.
 */
#include "pages/photo/PhotoPage.h"

// The table is static because the span points into it, and a page keeps a reference to its row.
std::span<const PhotoPage::Type> PhotoPage::types()
{
    // clang-format off
    static constexpr Type table[] = {
        // typ  boxes  remark   notes   textFields  options    lockable  hidable
        {   70,     1, nullptr, false,           0, false,     false,    false },
        {   46,     2, "TXT",   false,           0, false,     false,    false },
        {    5,     3, "TXT",   false,           0, false,     true,     false },
        {   97,     6, "TXT1",  false,           0, false,     true,     false },
        {  143,     9, nullptr, false,           0, false,     false,    true  },
        {   96,     2, nullptr, true,            0, false,     false,    false },
        {   19,     3, nullptr, true,            0, false,     false,    false },
        {  119,     0, nullptr, false,           3, false,     false,    false },
        {  120,     0, nullptr, false,           3, true,      true,     false },
        {  121,     0, nullptr, false,           4, false,     false,    false },
        {  134,     0, nullptr, false,           4, false,     false,    false },
        {  122,     0, nullptr, false,           4, true,      true,     false },
        {  135,     0, nullptr, false,           4, true,      true,     false },
        {   80,     0, nullptr, false,           5, false,     false,    false },
        {  102,     0, nullptr, false,           5, false,     false,    false },
        {  103,     0, nullptr, false,           5, true,      true,     false },
    };
    // clang-format on
    return table;
}

// A count of 0 still gives one box, named Foto without a number, while 3 gives Foto1 to Foto3.
PhotoPage::PhotoPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , boxes(type.boxes > 0 ? addNumbered<FotoCam>("Foto%1", type.boxes, protocolFolder())
                           : ViewList<FotoCam>{add<FotoCam>("Foto", protocolFolder())})
    , textFields(addNumbered<TextField>("TXT%1", type.textFields))
{
    if (type.remark)
        remark = add<TextField>(type.remark);
    if (type.notes)
        notes = PhotoNote::beside(boxes, this, PhotoNote::Kind::Captioned);
    if (type.options) {
        // first() needs at least one text field; the rows with options have 3, 4 or 5.
        AUSWAHL = add<FlowBox>("AUSWAHL", textFields.first());
        RB = add<RadioRow>("RB", 5);
    }
}
