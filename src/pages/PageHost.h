#pragma once

#include "engine/run/PageDisplay.h"
#include "ui/tree/ViewSlot.h"
#include "ui/widgets/Label.h"

class MainController;

/// The root's `Pages`: the title and the view of the current page.
class PageHost : public ViewSlot, public PageDisplay
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* TitelText MEMBER TitelText CONSTANT)

public:
    explicit PageHost(MainController& root);

    Label* const TitelText = add<Label>("TitelText");

    void showPage(int PageTyp) override;
    void setTitle(const QString& title) override { TitelText->setText(title); }
    void setShown(bool shown) override { setVisible(shown); }

private:
    MainController& m_root;
};
