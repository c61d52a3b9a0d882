#include "core/updates/UpdateDownload.h"

#include "platform/Background.h"
#include "platform/files/Files.h"
#include "platform/net/MyURLLoader.h"

UpdateDownload::UpdateDownload(DialogLayer* layer, Network& network, const QString& address,
                               const QString& file)
    : Dialog(layer, "UpdateLoad", {.awaited = true, .stopsLoading = false})
    , m_file(file)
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
        this, [file = m_file, package] { files::replace(file, package); },
        [this] { emit stored(); }, [this](const Failure& failure) { LoadUpdateError(failure); });
}

void UpdateDownload::LoadUpdateError(const Failure& failure)
{
    trace(failure);
    emit failed();
}
