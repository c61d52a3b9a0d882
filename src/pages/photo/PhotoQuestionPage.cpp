/*
 * Builds a question page from one row of a type table and shows or hides its photo part as the
 * answers change. The `changed` signals of Z1 and Z2 both lead to showWhatIsCalledFor(), which
 * works out the visibility anew from the state of the rows.
 */
#include "pages/photo/PhotoQuestionPage.h"

std::span<const PhotoQuestionPage::Type> PhotoQuestionPage::types()
{
    using enum PhotoNote::Kind;
    // clang-format off
    static constexpr Type table[] = {
        // typ  answers  boxes  notes      followUp
        {  128,       4,     3, {},        false },
        {  129,       3,     3, {},        false },
        {  130,       2,     3, {},        false },
        {  136,       3,     3, {},        true  },
        {  131,       4,     2, Captioned, false },
        {  132,       3,     2, Captioned, false },
        {  133,       2,     2, Captioned, false },
        {  139,       4,     2, Priced,    false },
        {  140,       3,     2, Priced,    false },
        {  141,       2,     2, Priced,    false },
    };
    // clang-format on
    return table;
}

PhotoQuestionPage::PhotoQuestionPage(const PageSetup& setup, const Type& type)
    : PageView(setup)
    , captions(addNumbered<Label>("Label%1TXT", type.answers))
    , Z1(add<PhotoQuestionRow>("Z1", type.answers))
    , Z2(type.followUp ? add<FollowUpRow>("Z2") : nullptr)
    , boxes(addNumbered<FotoCam>("Foto%1", type.boxes, protocolFolder()))
{
    if (type.notes) {
        notes = PhotoNote::beside(boxes, Bilder, *type.notes);
    } else {
        LabelBilder = new Label(Bilder, "LabelBilder");
        remark = new TextField(Bilder, "TXT");
    }
    connect(Z1, &PhotoQuestionRow::changed, this, &PhotoQuestionPage::showWhatIsCalledFor);
    if (Z2)
        connect(Z2, &FollowUpRow::changed, this, &PhotoQuestionPage::showWhatIsCalledFor);
    // No signal has come yet, so this call sets the first state: RBBilder is still empty, and the
    // photo part starts hidden.
    showWhatIsCalledFor();
}

void PhotoQuestionPage::showWhatIsCalledFor()
{
    if (Z2)
        Z2->setVisible(Z1->callsForPhotos());
    // With RBBilder "13", answer 3 and CBBilder "2", Z2 appears, but the panel waits for the
    // second box. Z1 counts here too, because ticks in a hidden Z2 remain.
    Bilder->setVisible(Z1->callsForPhotos() && (!Z2 || Z2->callsForPhotos()));
    // The boxes belong to the page, not to Bilder, so hiding the panel would leave them in view.
    for (FotoCam* box : boxes)
        box->setVisible(Bilder->isVisible());
}
