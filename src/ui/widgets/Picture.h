/*
 * Keeps one image and announces each replacement, upon which PictureArea takes its own copy.
 */
#pragma once

#include "ui/tree/View.h"

#include <QImage>

/// A decoded picture, or none. PictureArea draws it.
class Picture : public View
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool empty READ isEmpty NOTIFY imageChanged)

public:
    using View::View;

    const QImage& image() const { return m_image; }
    bool isEmpty() const { return m_image.isNull(); }

    // Emits even if the image is equal to the last, so PictureArea then builds a new texture.
    void setImage(const QImage& image)
    {
        m_image = image;
        emit imageChanged();
    }

signals:
    void imageChanged();

private:
    QImage m_image;
};
