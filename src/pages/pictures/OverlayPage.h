#pragma once

#include "pages/PageView.h"
#include "pages/pictures/PagePicture.h"
#include "pages/pictures/PictureFiles.h"
#include "ui/ink/DrawingArea.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/Label.h"

#include <span>

/// A picture of the kit, or from the network, on which a tap opens the overlay editor.
class OverlayPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PagePicture* BildVorschau MEMBER BildVorschau CONSTANT)
    Q_PROPERTY(Button* ButFoto MEMBER ButFoto CONSTANT)
    Q_PROPERTY(View* OverlaySim MEMBER OverlaySim CONSTANT)
    Q_PROPERTY(Label* LadeStatus MEMBER LadeStatus CONSTANT)
    Q_PROPERTY(DrawingArea* markings MEMBER m_markings CONSTANT)
    Q_PROPERTY(QString Overlay READ Overlay NOTIFY OverlayChanged)
    Q_PROPERTY(bool editable READ isEditable NOTIFY editableChanged)

public:
    struct Type {
        int typ;
        bool fromKit;
    };
    static std::span<const Type> types();

    OverlayPage(const PageSetup& setup, const Type& type);

    const Type& type;
    PagePicture* const BildVorschau = add<PagePicture>("BildVorschau");
    Button* const ButFoto = add<Button>("ButFoto");
    View* const OverlaySim = add<View>("OverlaySim");
    Label* const LadeStatus = type.fromKit ? nullptr : add<Label>("LadeStatus");

    void SetResBild(const ResourceKit& kit, const QString& name, const QString& overlay);
    /// Loads the picture once; later visits find the copy in the protocol's folder.
    void Init(const QString& URL, const QString& overlay);

    QString Overlay() const { return m_markings->Signature(); }
    /// Whether there is a picture to draw on.
    bool isEditable() const;

signals:
    void OverlayChanged();
    void editableChanged();

private:
    void takeOver(const QString& name, const QString& overlay);
    void showOverlay(const QString& overlay);
    void load(const std::function<PictureFiles::Loaded()>& picture);
    void LadeFehler();
    void BildClicked();
    void GetOverlay(const QString& overlay);

    DrawingArea* const m_markings = add<DrawingArea>("markings");
    PictureFiles m_files;
};
