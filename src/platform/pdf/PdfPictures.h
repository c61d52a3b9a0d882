#pragma once

#include <QImage>

#include <functional>
#include <stop_token>
#include <vector>

/// A picture for a PDF. It is not decoded before it is known how large it will be printed.
struct PdfPicture {
    /// Gives the picture within a bound in pixels, on any thread. May throw a Failure.
    std::function<QImage(QSize bound)> decode;
    /// Photos are kept as JPEG, drawings without loss.
    bool isPhoto = false;
};

/// A picture as it goes into the file.
struct PrintedPicture {
    QSize size;
    bool isJpeg = false; ///< Otherwise the bytes are rows of RGB pixels.
    QByteArray bytes;
};

/// The pictures of one PDF. Decoding photos is nearly all of the time a PDF takes, so they are
/// collected first and then decoded side by side.
class PdfPictures
{
public:
    /// `size` is in points. Returns the picture's index in the result of print().
    size_t add(PdfPicture picture, QSizeF size);

    /// A picture that cannot be decoded comes out grey. Throws a Failure when told to stop.
    std::vector<PrintedPicture> print(const std::stop_token& stop) const;

private:
    std::vector<std::pair<PdfPicture, QSize>> m_wanted;
};
