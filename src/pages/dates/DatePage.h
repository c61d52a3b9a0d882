#pragma once

#include "pages/PageView.h"
#include "pages/dates/DateValue.h"

#include <span>

/// Asks for one or two dates, months or times. Its results, such as `Datum` and `Zeitvon`, are
/// properties that its type names; they follow every step, and are empty while their value is.
class DatePage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* Desc MEMBER Desc CONSTANT)
    Q_PROPERTY(QVariantList values MEMBER values CONSTANT)

public:
    struct Result {
        const char* key;
        const char* property;
        int value; ///< The index of the value it is read from.
        QString (DateValue::*read)() const = &DateValue::text;
    };
    struct Type {
        int typ;
        Label::Format description;
        QList<DateValue::Type> values;
        QList<Result> results;
    };
    static std::span<const Type> types();

    DatePage(const PageSetup& setup, const Type& type);

    const Type& type;
    Label* const Desc;
    ViewList<DateValue> values;

private:
    void calcResults();
};
