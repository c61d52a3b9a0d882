#pragma once

#include "ui/photo/PhotoPicture.h"
#include "ui/widgets/Button.h"

#include <future>

/// The photo box. A tap takes a photo, or opens the overlay editor on the one it holds.
class FotoCam : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Button* ButFoto MEMBER ButFoto CONSTANT)
    Q_PROPERTY(PhotoPicture* BildVorschau MEMBER BildVorschau CONSTANT)
    Q_PROPERTY(View* OverlaySim MEMBER OverlaySim CONSTANT)
    Q_PROPERTY(bool Bild MEMBER m_bild NOTIFY changed)
    Q_PROPERTY(QString FilePicture READ FilePicture NOTIFY changed)
    Q_PROPERTY(QString Overlay READ Overlay NOTIFY changed)

public:
    /// `folder` is the protocol's own, which holds its photos.
    FotoCam(View* parent, const QString& name, const QString& folder);

    Button* const ButFoto = add<Button>("ButFoto");
    PhotoPicture* const BildVorschau = add<PhotoPicture>("BildVorschau");
    View* const OverlaySim = add<View>("OverlaySim");

    /// "file://" and the photo's path; empty without a photo. While a shot is being copied this
    /// waits for it, so an address is never lost and never names a file that is not safe yet.
    QString FilePicture() const;
    QString Overlay() const { return m_overlay; }

    void SetBild(const QString& FP, const QString& Ov);
    void GetOverlay(const QString& Ovl);

signals:
    void changed();

private:
    void openCamera();
    void keepShot(const QString& FileSource);
    void openEditor();
    void setPhoto(const QString& address);
    QString photoPath() const;

    const QString m_folder;
    bool m_bild = false;
    QString m_filePicture;
    QString m_overlay;
    /// The address that the copy under way will have; empty if it fails.
    std::shared_future<QString> m_copy;
};
