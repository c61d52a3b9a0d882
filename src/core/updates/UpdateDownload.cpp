/*
 * Downloads a package as soon as the dialog is built, feeding the loader's progress to the ring. A
 * completed download goes to a background job that extracts the payload and replaces the target
 * file. Failures of the download and of that job meet in LoadUpdateError, so the opener hears of
 * either through the same signal.
 */
#include "core/updates/UpdateDownload.h"

#include "platform/Background.h"
#include "platform/SignedModule.h"
#include "platform/files/Files.h"
#include "platform/net/MyURLLoader.h"

UpdateDownload::UpdateDownload(DialogLayer* layer, Network& network, const QString& address,
                               const QString& file, const QByteArray& UpdateKey)
    : Dialog(layer, "UpdateLoad", {.awaited = true, .stopsLoading = false})
    , m_file(file)
    , m_updateKey(UpdateKey)
{
    auto* loader = new MyURLLoader(network, this);
    connect(loader, &MyURLLoader::progress, KreisLoader, &ProgressCircle::setProgress);
    connect(loader, &MyURLLoader::completed, this, &UpdateDownload::LoadUpdateDone);
    connect(loader, &MyURLLoader::failed, this,
            [this](const QString& reason) { LoadUpdateError(Failure(reason)); });
    loader->get(address);
}

void UpdateDownload::LoadUpdateDone(const QByteArray& package)
{
    background::run(
        this,
        [file = m_file, package, key = m_updateKey] {
            // The job works on copies of the path, package and key and does not touch the dialog.
            try {
                files::replace(file, signedModule::payload(package, key));
            } catch (const Failure&) {
                // The package comes over plain HTTP: whatever fails the check, or an older
                // package of the same name, must not be left for the installer.
                files::remove(file);
                // Rethrown so that the job counts as failed and failed() is emitted, not stored().
                throw;
            }
        },
        [this] { emit stored(); }, [this](const Failure& failure) { LoadUpdateError(failure); });
}

void UpdateDownload::LoadUpdateError(const Failure& failure)
{
    trace(failure);
    emit failed();
}
