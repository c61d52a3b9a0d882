#pragma once

#include "ui/widgets/TextField.h"

#include <QRegularExpression>

/// An amount for the keyboard: only digits and the point can be typed. It is never tidied, and
/// what a stored text holds besides them may stay.
class TypedAmount : public TextField
{
public:
    TypedAmount(View* parent, const QString& name)
        : TextField(parent, name, Content::Digits)
    {
    }

    void edit(const QString& typed) override
    {
        static const QRegularExpression allowed("[0-9.]");
        const QString had = text().remove(allowed);
        const QString has = QString(typed).remove(allowed);
        if (std::ranges::all_of(has, [&](QChar c) { return has.count(c) <= had.count(c); }))
            TextField::edit(typed);
        else
            emit textChanged(); // Makes the item show the old text again.
    }
};
