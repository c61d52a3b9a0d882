/*
 * Finds items by number and writes changed counts and attributes into the item list. A number
 * entered in IDNR goes to Procede, which looks it up, counts up or down as chosen in Z1 and lets
 * showItem fill the fields and remember the position in m_curArt. The stepper and the save button
 * then act on that position; until a first item is found they change nothing.
 */
#include "pages/items/ItemCountPage.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "ui/dialogs/AlertToast.h"

namespace {
// The values of Z1 that change the count. With any other value Procede only shows the item.
enum Mode { CountUp = 1, CountDown };
} // namespace

std::span<const ItemCountPage::Type> ItemCountPage::types()
{
    // clang-format off
    static const Type table[] = {
        // typ  extended  captions
        {  113, false,    {{"DescArtikel",  {"ItemTitel", "", "ItemDesc", "ItemIndex", "ItemNr"}}} },
        {  114, true,     {{"DescArtikel1", {"ItemTitel", "ItemDesc", "ItemIndex"}},
                           {"DescArtikel2", {"ItemA1", "ItemA3", "ItemA5"}},
                           {"DescArtikel3", {"ItemNr"}},
                           {"DescArtikel4", {"ItemA2", "ItemA4"}}} },
    };
    // clang-format on
    return table;
}

ItemCountPage::ItemCountPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , type(type)
    , DB(MyRoot().protocol.items(type.extended))
    , LA(addNumbered<TextField>("LA%1", type.extended ? Item::attributeCount : 0))
    , LAO(addNumbered<View>("LAO%1", int(LA.size())))
{
    for (int n = 1; auto* field : LA)
        AUSWAHL.append(add<FlowBox>(QString("AUSWAHL%1").arg(n++), field));
    for (const Captions& label : type.captions)
        connect(add<Label>(label.member), &Label::textChanged, this,
                &ItemCountPage::captionsChanged);

    // A scan must never land in the count.
    stepper->StageTextEnabled(false);
    listen(IDNR, &ItemNumberField::entered, this,
           [this](const QString& number) { Procede(number); });
    listen(stepper, &Stepper::StepChange, this, [this] { StepperChanged(); });
    if (SaveBut)
        listen(SaveBut, &Button::clicked, this, [this] { SaveButton(); });
}

QStringList ItemCountPage::captions() const
{
    static const QStringList order{"ItemTitel", "ItemDesc", "ItemIndex", "ItemNr", "ItemA1",
                                   "ItemA2",    "ItemA3",   "ItemA4",    "ItemA5"};
    // From the item list itself: a caption may hold a line end of its own.
    QStringList lines(order.size());
    for (const Captions& label : type.captions) {
        for (const QString& key : label.keys) {
            // A key missing from order, such as the empty one of type 113, gives -1 and is
            // skipped. A caption that the type does not list leaves its line empty, so later lines
            // keep their places.
            if (const qsizetype place = order.indexOf(key); place >= 0)
                lines[place] = DB.caption(key);
        }
    }
    return lines;
}

void ItemCountPage::Procede(const QString& number)
{
    // The view outlives the page's visit, hidden, and may still have the keyboard.
    if (!static_cast<View*>(parent())->isVisible())
        return;
    const std::optional<int> position = DB.find(number);
    if (!position) {
        // The previous item stays current after an unknown number, so the stepper and the save
        // button still act on that one.
        MyRoot().AlertSystem->open<AlertToast>();
        return;
    }
    const int count = DB.items()[*position].count();
    // The bounds stop counting up at the largest int, where adding 1 would overflow, and counting
    // down at 0.
    if (Z1->RBGroupValue() == CountUp && count < std::numeric_limits<int>::max())
        DB.setCount(*position, count + 1);
    else if (Z1->RBGroupValue() == CountDown && count > 0)
        DB.setCount(*position, count - 1);
    // Comes after the change, because showItem reads the count from the list again.
    showItem(*position);
}

void ItemCountPage::showItem(int position)
{
    const Item& item = DB.items()[position];
    for (int k = 0; const QString& text : {item.LDBT, item.LDBB, item.LDBI, item.LDBD})
        facts[k++]->setText(text);
    for (int k = 0; auto* field : LA)
        field->setText(item.LDBEA[k++]);
    stepper->SetStepper(item.count());
    m_curArt = position;
    emit foundChanged();
}

void ItemCountPage::StepperChanged()
{
    if (m_curArt)
        DB.setCount(*m_curArt, stepper->GetStepper());
}

void ItemCountPage::SaveButton()
{
    if (!m_curArt)
        return;
    // Attributes are numbered from 1 here, while showItem reads them from index 0.
    for (int n = 1; const TextField* field : LA)
        DB.setAttribute(*m_curArt, n++, field->text());
}
