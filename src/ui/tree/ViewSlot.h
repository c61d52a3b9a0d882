#pragma once

#include "ui/tree/View.h"

/// A place that shows one view at a time. The view it showed before is destroyed at once, with all
/// its handlers, so a view must not replace itself from inside one of them.
class ViewSlot : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(View* content READ content NOTIFY contentChanged)

public:
    using View::View;

    View* content() const { return m_content; }

    template <class T, class... Args>
    T& show(Args&&... args)
    {
        clear();
        auto* view = new T(this, std::forward<Args>(args)...);
        setContent(view);
        return *view;
    }

    void clear();

signals:
    void contentChanged();

protected:
    /// `view` is a child of this slot, which is empty.
    void setContent(View* view);

private:
    View* m_content = nullptr;
};
