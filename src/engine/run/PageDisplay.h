#pragma once

#include <QString>

/// What the page run needs of the page host, which lives a layer above it.
class PageDisplay
{
public:
    /// Removes the view shown and makes a fresh one, the root's `PTY`. Type 0 and an unknown type
    /// have no view. Not to be called from a handler of the view shown.
    virtual void showPage(int PageTyp) = 0;
    virtual void setTitle(const QString& title) = 0;
    /// Hides or shows title and view, which keeps its entries.
    virtual void setShown(bool shown) = 0;

protected:
    ~PageDisplay() = default;
};
