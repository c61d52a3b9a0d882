#pragma once

#include "ui/tree/View.h"

class MainController;

/// What a page view is made with.
struct PageSetup {
    View* host;
    MainController& root;
    int typ;
};

/// The view of one visit of a page. It holds the user's entries and applies its own rules, and
/// knows nothing of the document: the binding fills it and reads it back. Its constructor is its
/// set-up and its destructor its clean-up.
///
/// One class serves a family of page types. Each offers a struct `Type` and a table `types()` of
/// them, and is made from a PageSetup and a row of that table.
class PageView : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    /// A page knows the whole root, not only what widgets see of it.
    MainController& MyRoot() const { return m_root; }

    /// Where the open protocol keeps its photos and other files.
    QString protocolFolder() const;

protected:
    explicit PageView(const PageSetup& setup)
        : View(setup.host, QString("Page%1").arg(setup.typ))
        , m_root(setup.root)
    {
    }

private:
    MainController& m_root;
};
