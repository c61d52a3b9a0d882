#pragma once

#include "core/updates/ProgressCircle.h"
#include "ui/dialogs/Dialog.h"

class Network;

/// The dialog "UpdateLoad": fetches a package into a file, for as long as that takes. It has no
/// buttons and stays until its opener replaces it.
class UpdateDownload : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ProgressCircle* KreisLoader MEMBER KreisLoader CONSTANT)

public:
    UpdateDownload(DialogLayer* layer, Network& network, const QString& address,
                   const QString& file);

    ProgressCircle* const KreisLoader = add<ProgressCircle>("KreisLoader");

signals:
    /// The whole package is on the disk.
    void stored();
    void failed();

private:
    void LoadUpdateDone(const QByteArray& package);
    void LoadUpdateError(const Failure& failure);

    const QString m_file;
};
