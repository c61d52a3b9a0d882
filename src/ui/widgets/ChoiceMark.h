#pragma once

#include "ui/widgets/ChoiceArea.h"

/// Draws a radio button or a check box, as its view is one or the other, centred on its touch
/// area.
///
/// One item where rectangles, an icon and a touch area would be five, each with its bindings: a
/// grid shows dozens of choices, and a page has one frame to appear. The pictures of the faces are
/// made once for each size on the screen.
class ChoiceMark : public ChoiceArea
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ChoiceItem)
    Q_PROPERTY(bool isCheckBox READ isCheckBox NOTIFY viewChanged)

public:
    explicit ChoiceMark(QQuickItem* parent = nullptr);

    bool isCheckBox() const;

private:
    void faceChanged() override { update(); }
    QAccessible::Role accessibleRole() const override;
    bool isChecked() const override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};
