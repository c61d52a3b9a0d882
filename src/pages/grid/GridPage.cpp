/*
 * Lists the grid page types and builds a page from one of them: first the numbered rows, then the
 * column captions and, where the type asks for it, a single remark field. The rows lay out their
 * own cells from the shape they are handed.
 */
#include "pages/grid/GridPage.h"

// The table is static because the returned span points into it and a page keeps a reference to its
// type, not a copy. Entries that leave out checkKey have it null; they are the ones without check
// boxes.
std::span<const GridPage::Type> GridPage::types()
{
    using enum GridRow::Remark;
    // clang-format off
    static constexpr Type table[] = {
        // typ  rows    options  checks  remark     secondLine  checkKey
        {   44,    6, { 2,       0,      None,      false } },
        {    8,    6, { 3,       0,      None,      false } },
        {   27,    6, { 4,       0,      None,      false } },
        {   84,    5, { 2,       0,      None,      true  } },
        {   81,    5, { 3,       0,      None,      true  } },
        {   93,    5, { 4,       0,      None,      true  } },

        {   43,    6, { 2,       0,      Column,    false } },
        {    7,    6, { 3,       0,      Column,    false } },
        {   36,    6, { 3,       0,      Column,    false } },
        {   48,    8, { 4,       0,      Column,    false } },
        {   85,    5, { 2,       0,      Column,    true  } },
        {  110,    5, { 2,       0,      Column,    true  } },
        {   82,    5, { 3,       0,      Column,    true  } },
        {   86,    5, { 3,       0,      Column,    true  } },
        {  109,    5, { 3,       0,      Column,    true  } },
        {   83,    5, { 4,       0,      Column,    true  } },
        {  108,    5, { 4,       0,      Column,    true  } },
        {   45,    4, { 4,       0,      Captioned, false } },
        {   41,    4, { 4,       0,      Page,      false } },

        {   31,    6, { 2,       1,      None,      false },    "CBZ%1Value" },
        {   30,    6, { 3,       1,      None,      false },    "CBZ%1Value" },
        {   32,    6, { 2,       3,      None,      false },    "CB%2Z%1Value" },
        {   88,    5, { 2,       1,      None,      true  },    "CBZ%1Value" },
        {   89,    5, { 3,       1,      None,      true  },    "CBZ%1Value" },
        {   87,    5, { 2,       3,      None,      true  },    "CB%2Z%1Value" },

        {   28,    6, { 0,       3,      None,      false },    "CB%2Z%1" },
        {   29,    6, { 0,       4,      None,      false },    "CB%2Z%1Value" },
        {   92,    5, { 0,       3,      None,      true  },    "CB%2Z%1" },
        {   91,    5, { 0,       4,      None,      true  },    "CB%2Z%1Value" },
    };
    // clang-format on
    return table;
}

// All rows of a page share one shape. A type needs at least one row, since hasRemarkColumn() looks
// at the first.
GridPage::GridPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , rows(addNumbered<GridRow>("Z%1", type.rows, type.row))
{
    const bool remarkCaption = type.row.remark == GridRow::Remark::Column;
    // Type 48 has 4 options and a remark column, so it gets 5 captions. Type 45 also has 4
    // options, but its rows caption their remarks themselves, so it gets 4.
    captions = addNumbered<Label>("Label%1TXT", cells() + (remarkCaption ? 1 : 0));
    if (type.row.remark == GridRow::Remark::Page) {
        TXT1 = add<TextField>("TXT1");
        TXT1->clearPromptOnFocus("(Bemerkung)");
        TXT1->clearPromptOnFocus("(Bemerkungen)");
    }
}
