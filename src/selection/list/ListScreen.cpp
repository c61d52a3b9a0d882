/*
 * Joins the search field, the scroll bar and a fixed set of rows. Search() fills m_found with
 * places in the whole list and resets the scroll bar, whose changed signal runs Render(). Paging
 * only moves the position, which leads to Render() the same way.
 */
#include "selection/list/ListScreen.h"

#include "core/MainController.h"
#include "platform/store/Store.h"

ListScreen::ListScreen(View* parent, MainController& root, const Kind& kind)
    : View(parent)
    , ButLBUp(add<ButStepper>("ButLBUp", kind.repeatInterval))
    , ButLBDown(add<ButStepper>("ButLBDown", kind.repeatInterval))
    , m_root(root)
    , m_kind(kind)
    , m_rows(addNumbered<ListBoxZeile>(kind.rowName, kind.rows, kind.texts))
{
    // Set before Search() is connected: the search needs virtual methods that the derived class
    // supplies, so its constructor has to start the first one.
    SearchTXT->setText(root.selection.*kind.searchString);
    listen(SearchTXT, &TextField::textChanged, this, [this] { Search(); });
    listen(SearchTXT, &TextField::composingChanged, this, [this] { Search(); });
    connect(ButSearchClean, &Button::clicked, this, [this] {
        SearchTXT->setText({});
        SB->setPosition(0);
    });

    connect(SB, &ListScrollBar::changed, this, &ListScreen::Render);
    connect(ButLBUp, &ButStepper::MCLICK, this, [this] { step(-1); });
    connect(ButLBDown, &ButStepper::MCLICK, this, [this] { step(1); });
    connect(ScrollInv, &TouchStrip::stepped, this, &ListScreen::step);

    for (int offset = 0; const ListBoxZeile* row : m_rows) {
        row->ListBoxZeileBlende->setVisible(offset % 2 == 0);
        // The position is read at the click, not now: at position 20 the row with offset 2 stands
        // for m_found[22].
        connect(row, &Button::clicked, this,
                [this, offset] { emit selected(m_found[LBPos() + offset]); });
        connect(row, &ListBoxZeile::ClickedLong, this,
                [this, offset] { emit selectedLang(m_found[LBPos() + offset]); });
        ++offset;
    }
}

void ListScreen::Search()
{
    // Text still being composed by the input method counts too, so the list follows each letter.
    const QString text = SearchTXT->text() + SearchTXT->composing();
    m_found = placesOf(text);
    const bool nothingThere = entryCount() == 0 && !m_kind.nothingThere.isEmpty();
    LeerTXT->setText(nothingThere ? m_kind.nothingThere : m_kind.nothingFound);
    LeerTXT->setVisible(m_found.empty());
    // This also renders, so m_found must be filled first. With 25 found and 10 rows the last
    // position is 15; with fewer found than rows it is 0.
    SB->reset(LBMax() - m_kind.rows);
    m_root.selection.*m_kind.searchString = text;
    m_root.LocalMemory().set(m_kind.searchKey, text);
}

void ListScreen::Render()
{
    // The row under a finger is about to show another entry, or none.
    ScrollInv->cancel();
    for (int entry = LBPos(); auto* row : m_rows) {
        row->setVisible(entry < LBMax());
        if (row->isVisible())
            row->setTexts(textsOf(m_found[entry]));
        ++entry;
    }
}
