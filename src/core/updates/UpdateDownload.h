#pragma once

#include "core/updates/ProgressCircle.h"
#include "ui/dialogs/Dialog.h"

class Network;

/// The dialog "UpdateLoad": fetches a signed package and stores its payload in a file, for as long
/// as that takes. It has no buttons and stays until its opener replaces it.
class UpdateDownload : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ProgressCircle* KreisLoader MEMBER KreisLoader CONSTANT)

public:
    UpdateDownload(DialogLayer* layer, Network& network, const QString& address,
                   const QString& file, const QByteArray& UpdateKey);

    ProgressCircle* const KreisLoader = add<ProgressCircle>("KreisLoader");

signals:
    /// The whole package has passed the check and is on the disk.
    void stored();
    void failed();

private:
    void LoadUpdateDone(const QByteArray& package);
    void LoadUpdateError(const Failure& failure);

    const QString m_file;
    const QByteArray m_updateKey;
};
