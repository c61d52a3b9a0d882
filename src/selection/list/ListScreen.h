#pragma once

#include "selection/list/ListBoxZeile.h"
#include "selection/list/ListScrollBar.h"
#include "selection/list/TouchStrip.h"
#include "ui/widgets/ButStepper.h"
#include "ui/widgets/TextField.h"

class MainController;
struct SelectionState;

/// What the three lists share: a search field, and a fixed number of rows that show a window of the
/// entries found. Paging rewrites the rows' texts, so it costs the same in a list of any length.
class ListScreen : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(TextField* SearchTXT MEMBER SearchTXT CONSTANT)
    Q_PROPERTY(Button* ButSearchClean MEMBER ButSearchClean CONSTANT)
    Q_PROPERTY(ButStepper* ButLBUp MEMBER ButLBUp CONSTANT)
    Q_PROPERTY(ButStepper* ButLBDown MEMBER ButLBDown CONSTANT)
    Q_PROPERTY(ListScrollBar* SB MEMBER SB CONSTANT)
    Q_PROPERTY(TouchStrip* ScrollInv MEMBER ScrollInv CONSTANT)
    Q_PROPERTY(Label* LeerTXT MEMBER LeerTXT CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER m_rows CONSTANT)
    Q_PROPERTY(int LBPos READ LBPos)
    Q_PROPERTY(int LBMax READ LBMax)

public:
    struct Kind {
        QString rowName; ///< Such as "ZeileA%1".
        int rows;
        QStringList texts;
        Duration repeatInterval;
        /// Where the search text is kept between visits: in the root, and in the settings store.
        QString SelectionState::*searchString;
        QString searchKey;
        QString nothingFound;
        /// In its place when the list itself is empty, if that is worth telling apart.
        QString nothingThere;
    };

    TextField* const SearchTXT = add<TextField>("SearchTXT", TextField::Content::Verbatim);
    Button* const ButSearchClean = add<Button>("ButSearchClean");
    ButStepper* const ButLBUp;
    ButStepper* const ButLBDown;
    ListScrollBar* const SB = add<ListScrollBar>("SB");
    TouchStrip* const ScrollInv = add<TouchStrip>("ScrollInv");
    /// Shown in place of the rows when nothing was found.
    Label* const LeerTXT = add<Label>("LeerTXT");

    int LBPos() const { return SB->position(); }
    int LBMax() const { return int(m_found.size()); }

signals:
    /// `place` is the entry's in the whole list.
    void selected(int place);
    void selectedLang(int place);

protected:
    ListScreen(View* parent, MainController& root, const Kind& kind);

    MainController& root() const { return m_root; }

    /// Searches for the field's text and shows the first entries found.
    void Search();

private:
    virtual qsizetype entryCount() const = 0;
    virtual std::vector<int> placesOf(const QString& searchText) const = 0;
    virtual QStringList textsOf(int place) const = 0;

    void Render();
    void step(int direction) { SB->setPosition(LBPos() + direction); }

    MainController& m_root;
    const Kind m_kind;
    const ViewList<ListBoxZeile> m_rows;
    std::vector<int> m_found;
};
