#include "pages/choice/YesNoPage.h"

std::span<const YesNoPage::Type> YesNoPage::types()
{
    // clang-format off
    static constexpr Type table[] = {
        // typ  photos  asksForName
        {  107,      1, false },
        {  138,      1, true  },
        {  144,      2, false },
    };
    // clang-format on
    return table;
}

YesNoPage::YesNoPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
{
    options->addRowsUpTo(2, ChoiceRow::Text::Plain);
    options->rows[0]->setText("Ja");
    options->rows[1]->setText("Nein");
    options->RBGroup->choose(1);

    if (type.asksForName) {
        for (const char* name : {"Vorname", "Nachname"})
            names.append(new FormField(this, {name, name, 3}));
    }
    if (type.photos == 1)
        photos.append(add<FotoCam>("Foto", protocolFolder()));
    else
        photos = addNumbered<FotoCam>("Foto%1", type.photos, protocolFolder());
}
