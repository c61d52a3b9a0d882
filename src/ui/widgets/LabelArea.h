#pragma once

#include "ui/widgets/ButtonArea.h"

/// The tap area over the caption of a choice; the caption's items are its children. It is tinted
/// while the finger is on it, and screen readers see the caption, not the area.
///
/// In C++, since every choice row has one: a touch area with its tinted rectangle were two items,
/// with their bindings.
class LabelArea : public PlainButtonArea
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LabelArea(QQuickItem* parent = nullptr);

private:
    void componentComplete() override;
    void faceChanged() override { update(); }
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
};
