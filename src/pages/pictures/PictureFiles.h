#pragma once

#include <QImage>

/// The files in which a protocol's folder keeps a picture that is drawn on, and its markings.
/// Their name comes from the template: one that is not plain gives no files. Cheap to copy, and
/// any thread may use it.
class PictureFiles
{
public:
    struct Loaded {
        QImage image;
        /// Whether writing the copy has failed.
        bool unsaved = false;
    };

    PictureFiles() = default;
    PictureFiles(const QString& folder, const QString& name);

    /// The last part of an address without its extension; empty if it has none.
    static QString nameIn(const QString& URL);

    bool hasCopy() const;
    /// The copy, no larger than `bound`. Throws a Failure.
    Loaded loadCopy(QSize bound) const;
    /// Keeps a picture as "<name>.jpg", and returns it no larger than `bound`. Throws a Failure
    /// only if `bytes` are no picture.
    Loaded keepCopy(const QByteArray& bytes, QSize bound) const;

    /// Writes "<name>.ovl": a 16-bit length, then the text. An empty overlay, or one too long for
    /// that, leaves no file. Throws a Failure.
    void storeOverlay(const QString& overlay) const;

private:
    QString m_copyFile;
    QString m_overlayFile;
};
