/*
 * Builds the pad's keys from a table and sends their texts out as one signal. It remembers the
 * field being edited, which decides whether the pad is visible.
 */
#include "ui/numbers/TastaturNumbers.h"

#include "ui/numbers/NumberField.h"

namespace {

// clang-format off
constexpr std::pair<const char*, const char*> layout[] = {
    {"But7", "7"}, {"But8", "8"},     {"But9", "9"},    {"ButBack", "Back"},
    {"But4", "4"}, {"But5", "5"},     {"But6", "6"},    {"ButDel", "Del"},
    {"But1", "1"}, {"But2", "2"},     {"But3", "3"},    {"ButStrich", "-"},
    {"But0", "0"}, {"ButKomma", "."}, {"ButLeer", " "}, {"ButSlash", "/"},
};
// clang-format on

} // namespace

TastaturNumbers::TastaturNumbers(View* parent, const QString& name)
    : View(parent, name)
{
    setVisible(false);
    for (const auto& [member, text] : layout) {
        m_keys.append(add<Button>(member, text));
        connect(m_keys.last(), &Button::clicked, this, [this, key = text] { emit KeyDown(key); });
    }
}

void TastaturNumbers::attach(NumberField* field)
{
    m_field = field;
    setVisible(true);
}

void TastaturNumbers::detach(const NumberField* field)
{
    // When focus moves from A to B and B attaches first, A's late detach must not hide the pad
    // that B now uses.
    if (m_field != field)
        return;
    m_field = nullptr;
    setVisible(false);
}

void TastaturNumbers::endEditing()
{
    // Losing the focus makes the field call detach(), which hides the pad.
    if (m_field)
        m_field->setFocused(false);
}

void TastaturNumbers::endEditingOnTapIn(const View* widget)
{
    // The search covers nested children but finds just the buttons that exist now, so call this
    // after the widget is built.
    for (const Button* button : widget->findChildren<Button*>())
        connect(button, &Button::clicked, this, &TastaturNumbers::endEditing);
}
