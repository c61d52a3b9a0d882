/*
 * Defines a page of six slider rows, Z1 to Z6, which are made together with the page.
 */
#pragma once

#include "pages/PageView.h"
#include "pages/slider/SliderRow.h"

#include <span>

/// Has several things rated on one scale.
class SliderPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)

public:
    struct Type {
        int typ;
    };
    static std::span<const Type> types()
    {
        static constexpr Type table[] = {{20}};
        return table;
    }

    // The type is not kept, since nothing on the page depends on it.
    SliderPage(const PageSetup& setup, const Type&)
        : PageView(setup)
    {
    }

    const ViewList<SliderRow> rows = addNumbered<SliderRow>("Z%1", 6);
};
