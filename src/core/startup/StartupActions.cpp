/*
 * Shared pieces of the start-up, working on the root controller they are given. Two only fill in
 * labels; the others decide how the step machine goes on. askPassword either jumps at once or
 * holds the machine until the prompt is answered, and runOrGiveUp holds it for good behind an
 * error notice.
 */
#include "core/startup/StartupActions.h"

#include "core/MainController.h"
#include "platform/files/Files.h"
#include "ui/dialogs/PasswordPrompt.h"

void startup::showTitle(MainController& root, const QString& AppTitel)
{
    const Identity& identity = root.identity;
    root.TitelText->setText(
        (AppTitel + " V " + identity.Version + identity.MultiSwitchUser).trimmed());
}

void startup::labelLogo(MainController& root)
{
    root.Logo->TITEL->setText(root.account.VermieterIddName);
    root.Logo->VERSION->setText(root.identity.Version);
}

void startup::askPassword(MainController& root, const QString& next)
{
    if (root.account.PassUse != "1" || root.account.PassReady)
        return root.steps.jumpAndHold(next);
    root.steps.hold();
    auto& prompt = root.AlertSystem->open<PasswordPrompt>(root.account.Pass);
    // The step's owner holds this handler, so it goes once the step is left.
    prompt.onAnswer(root.steps.owner(), [&root, next] {
        root.account.PassReady = true;
        root.Loading->Run();
        root.steps.jumpAndHold(next);
    });
}

bool startup::needsFetching(const MainController& root, const QString& path)
{
    // Offline, an existing file is good enough whatever its age.
    return !files::exists(path)
           || (root.Online && files::modificationDate(path) != root.clock().now().date());
}

void startup::runOrGiveUp(MainController& root, const std::function<void()>& work)
{
    try {
        work();
    } catch (const Failure& failure) {
        trace(failure);
        root.steps.hold();
        root.AlertSystem->open("SpeicherFehler").onAnswer(&root, [&root] { root.CloseApp(); });
    }
}
