/*
 * Leads an update through a chain of dialogs, each opened by the answer or signal of the one
 * before. A question leads to the download, the download to a ready or an error notice, and the
 * ready notice to the installer. The app and the uploader share this path and differ in package,
 * notice and final action.
 */
#include "core/updates/Updates.h"

#include "core/MainController.h"
#include "core/server/Remote.h"
#include "core/updates/UpdateDownload.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace updates {

namespace {

using Action = void (*)(MainController&);

/// Shows a notice whose one button leads to `next`.
void tell(MainController& root, const QString& label, Action next)
{
    // Owned by the root and not by the current step, so the answer still counts if the step
    // changes.
    root.AlertSystem->open(label).onAnswer(&root, [&root, next] { next(root); });
}

void restart(MainController& root)
{
    root.RestartApp();
}

bool startInstaller(const MainController& root, const QString& package)
{
    return root.platform.launcher.UpdaterStartUpdate(package);
}

void UpdateApp(MainController& root)
{
    // The application closes only if the launcher reports success; otherwise a notice leads to a
    // restart.
    if (startInstaller(root, root.folders().appPackage()))
        root.CloseApp();
    else
        tell(root, "UpdateNot", restart);
}

void UpdateUploader(MainController& root)
{
    startInstaller(root, root.folders().uploaderPackage());
}

void download(MainController& root, const QString& package, const QString& readyLabel,
              Action install)
{
    // The server's file name is that of the local package path, and the cache breaker forms the
    // query.
    const QString address = QString("http://update.%1/ftpfiles/%2?%3")
                                .arg(root.platform.settings.DomainS, QFileInfo(package).fileName(),
                                     remote::cacheBreaker());
    auto& dialog = root.AlertSystem->open<UpdateDownload>(root.platform.network, address, package,
                                                          root.platform.settings.UpdateKey);
    listen(&dialog, &UpdateDownload::stored, &root,
           [&root, readyLabel, install] { tell(root, readyLabel, install); });
    listen(&dialog, &UpdateDownload::failed, &root,
           [&root] { tell(root, "UpdateError", restart); });
}

} // namespace

bool isDue(const MainController& root)
{
    return root.server.Update != root.identity.Version;
}

void demand(MainController& root)
{
    tell(root, "UpdateMajor", downloadApp);
}

void offer(MainController& root, const std::function<void()>& declined)
{
    const bool protocolsInWork = root.LocalMemory().text("NeuAlt") == "1";
    // Here the step owns the handler, unlike in tell(): the offer lapses when the step is left.
    root.AlertSystem->open(protocolsInWork ? "UpdateProblem" : "Update")
        .onAnswer(root.steps.owner(), [&root, declined](const QString& answer) {
            // Any answer other than "JA" counts as declined.
            answer == "JA" ? downloadApp(root) : declined();
        });
}

void downloadApp(MainController& root)
{
    download(root, root.folders().appPackage(), "UpdateExec", UpdateApp);
}

void downloadUploader(MainController& root)
{
    download(root, root.folders().uploaderPackage(), "UploaderUpdateExec", UpdateUploader);
}

} // namespace updates
