#pragma once

#include "engine/ProtocolState.h"
#include "engine/run/SlideButton.h"
#include "ui/dialogs/Dialog.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/SlidePane.h"

/// The dialog "ChapterMenu": the chapters to jump to, and the ways out of an unfinished protocol.
/// It answers "CHAPTER<n>", "BACK" or "FERTIG"; the ways out close it without an answer.
class ChapterMenu : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(SlidePane* pane MEMBER pane CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER m_rows CONSTANT)
    Q_PROPERTY(int current MEMBER m_current CONSTANT)
    Q_PROPERTY(Button* ButFertig MEMBER ButFertig CONSTANT)
    Q_PROPERTY(Button* ButBack MEMBER ButBack CONSTANT)
    Q_PROPERTY(Button* ButBeenden MEMBER ButBeenden CONSTANT)
    Q_PROPERTY(Button* ButAbbruch MEMBER ButAbbruch CONSTANT)
    Q_PROPERTY(Button* ButNeustart MEMBER ButNeustart CONSTANT)

public:
    ChapterMenu(DialogLayer* layer, const PagePosition& position);

    /// The n of "CHAPTER<n>". A tap beside the rows gives one that is no chapter's.
    static std::optional<int> chapterOf(const QString& answer);

    SlidePane* const pane = add<SlidePane>("SlidePane", 76);
    /// Holds the rows `SlideButton1`, `SlideButton2` and so on.
    View* const SlideContainer = add<View>("SlideContainer");
    Button* const ButFertig = add<Button>("ButFertig");
    Button* const ButBack = add<Button>("ButBack");
    Button* const ButBeenden = add<Button>("ButBeenden");
    Button* const ButAbbruch = add<Button>("ButAbbruch");
    Button* const ButNeustart = add<Button>("ButNeustart");

signals:
    void exitConfirmed(Exit exit);
    void newStartConfirmed();

private:
    void askFirst(Button* button, const QString& question, const std::function<void()>& confirmed);

    ViewList<SlideButton> m_rows;
    const int m_current;
};
