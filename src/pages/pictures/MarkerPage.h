#pragma once

#include "pages/pictures/HotSpotPage.h"
#include "pages/pictures/PagePicture.h"
#include "ui/ink/DrawingArea.h"
#include "ui/photo/FotoCam.h"

#include <span>

/// A tap on a picture of the kit, or on a photo, sets a marker; a touch on a marker removes it.
class MarkerPage : public HotSpotPage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagePicture* BildVorschau MEMBER BildVorschau CONSTANT)
    Q_PROPERTY(FotoCam* Foto1 MEMBER Foto1 CONSTANT)
    Q_PROPERTY(DrawingArea* markings MEMBER m_markings CONSTANT)
    Q_PROPERTY(Button* ButMain MEMBER ButMain CONSTANT)
    Q_PROPERTY(QString ButColor MEMBER ButColor CONSTANT)

public:
    struct Type {
        int typ;
        bool photo;
    };
    static std::span<const Type> types();

    MarkerPage(const PageSetup& setup, const Type& type);

    // One of the two is null.
    PagePicture* BildVorschau = nullptr;
    FotoCam* Foto1 = nullptr;
    Button* const ButMain = add<Button>("ButMain");

    /// The tint of the markers made from now on.
    QString ButColor;

    /// Makes a marker with its top-left corner at this point of the page, over the picture at its
    /// own size.
    void RegisterNewBut(int x, int y);

    /// Where the finger has come down on ButMain, in the coordinates of the picture as shown.
    Q_INVOKABLE void aimAt(QPointF point) { m_aim = point; }

private:
    void NewBut();

    DrawingArea* m_markings = nullptr;
    QPointF m_aim;
};
