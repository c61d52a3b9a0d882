#pragma once

#include "pages/PageView.h"
#include "pages/counter/CounterRow.h"

#include <span>

/// Asks how many there are of several things.
class CounterPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)

public:
    struct Type {
        int typ;
        int rows;
        Label::Format description;
        bool remark;
    };
    static std::span<const Type> types();

    CounterPage(const PageSetup& setup, const Type& type);

    const ViewList<CounterRow> rows;
};
