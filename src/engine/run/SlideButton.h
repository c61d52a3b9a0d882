#pragma once

#include "ui/widgets/Label.h"

/// A row of the chapter menu.
class SlideButton : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Label* ButLabel MEMBER ButLabel CONSTANT)

public:
    using View::View;

    Label* const ButLabel = add<Label>("ButLabel");
};
