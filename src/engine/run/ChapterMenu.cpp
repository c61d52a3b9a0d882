#include "engine/run/ChapterMenu.h"

#include "ui/dialogs/DialogHost.h"

namespace {

const QString chapterAnswer = "CHAPTER";

} // namespace

ChapterMenu::ChapterMenu(DialogLayer* layer, const PagePosition& position)
    : Dialog(layer, "ChapterMenu", {.awaited = true})
    , m_current(position.PageChapterActiv)
{
    for (const Chapter& chapter : position.Chapters) {
        const QString name = QString("SlideButton%1").arg(m_rows.size() + 1);
        m_rows.append(new SlideButton(SlideContainer, name));
        m_rows.last()->ButLabel->setText(chapter.name);
    }
    pane->setRowCount(int(m_rows.size()));
    // There is a page to return to only after a jump from this menu, and only from elsewhere:
    // on that very page the return would bring back what is shown.
    ButBack->setVisible(position.PageReturnTo >= 0 && position.PageReturnTo != position.PageIndex);
    // Further down the list, the current chapter stands in the fourth row.
    if (m_current > 4)
        pane->scrollTo(pane->Element * (m_current - 3));

    connect(pane, &SlidePane::Clicked, this,
            [this](int row) { answerAndClose(chapterAnswer + QString::number(row - 1)); });
    connect(ButFertig, &Button::clicked, this, [this] { closeAndAnswer("FERTIG"); });
    connect(ButBack, &Button::clicked, this, [this] { closeAndAnswer("BACK"); });
    askFirst(ButBeenden, "Close", [this] { emit exitConfirmed(Exit::Close); });
    askFirst(ButAbbruch, "Abbruch", [this] { emit exitConfirmed(Exit::Restart); });
    askFirst(ButNeustart, "Neustart", [this] { emit newStartConfirmed(); });
}

std::optional<int> ChapterMenu::chapterOf(const QString& answer)
{
    if (!answer.startsWith(chapterAnswer))
        return std::nullopt;
    return answer.sliced(chapterAnswer.size()).toInt();
}

void ChapterMenu::askFirst(Button* button, const QString& question,
                           const std::function<void()>& confirmed)
{
    const auto answered = [this, confirmed](const QString& answer) {
        if (answer != "JA")
            return;
        close();
        confirmed();
    };
    connect(button, &Button::clicked, this, [this, question, answered] {
        MyRoot().dialogs().AlertSystem2->open(question).onAnswer(this, answered);
    });
}
