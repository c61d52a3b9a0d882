#pragma once

#include "core/header/ProgressBar.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/Picture.h"

/// The landlord's logo. If it is an SVG, its elements with the ids `TITEL`, `VERSION` and
/// `BalkenStep` follow the members of those names.
class LogoView : public Picture
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ProgressBar* BalkenStep MEMBER BalkenStep CONSTANT)
    Q_PROPERTY(bool drawsBar MEMBER m_drawsBar NOTIFY loaded)

public:
    LogoView(View* parent, const QString& name);

    /// While one of these is empty, the logo shows the text it came with.
    Label* const TITEL = add<Label>("TITEL");
    Label* const VERSION = add<Label>("VERSION");
    /// The header draws it unless the logo does.
    ProgressBar* const BalkenStep = add<ProgressBar>("BalkenStep");

    /// Throws a Failure for what is no picture, and keeps the logo it had.
    void load(const QByteArray& bytes);
    void clear();

signals:
    void loaded();

private:
    QImage drawn(const QByteArray& svg) const;
    void redraw();

    QByteArray m_svg;
    bool m_drawsBar = false;
};
