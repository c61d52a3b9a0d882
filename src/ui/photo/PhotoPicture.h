#pragma once

#include "ui/widgets/Picture.h"

/// A picture from a file, decoded off the screen's thread once its item has said how large it is
/// shown. Until then it keeps the image it has.
class PhotoPicture : public Picture
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool unreadable MEMBER m_unreadable NOTIFY unreadableChanged)

public:
    using Picture::Picture;

    void load(const QString& path);
    void clear();

    /// In pixels of the screen; empty while hidden.
    Q_INVOKABLE void setShownSize(QSize size);

signals:
    void unreadableChanged();

private:
    void decodeSoon();
    void decode();
    void setUnreadable(bool unreadable);

    std::optional<QString> m_path;
    QSize m_shownSize;
    QSize m_decodedSize{0, 0};
    bool m_unreadable = false;
    /// Dropping it drops the result of the decoding under way, and spares one that is still queued.
    std::shared_ptr<QObject> m_decoding;
};
