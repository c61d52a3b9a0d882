#pragma once

#include "ui/dialogs/Dialog.h"

#include <QDir>
#include <QStandardPaths>

/// The dialog "BildAuswahl", which stands in for the camera on a device without one. It answers
/// with the chosen file, and not at all when it is cancelled.
class PictureChooser : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl folder READ folder CONSTANT)

public:
    explicit PictureChooser(DialogLayer* layer)
        : Dialog(layer, "BildAuswahl", {})
    {
    }

    QUrl folder() const
    {
        const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        return QUrl::fromLocalFile(pictures.exists() ? pictures.path() : QDir::homePath());
    }

    Q_INVOKABLE void choose(const QUrl& file) { closeAndAnswer(file.toLocalFile()); }
    Q_INVOKABLE void cancel() { close(); }
};
