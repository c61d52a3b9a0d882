/*
 * Implements the operations that the whole application shares: closing and restarting, key
 * handling, and access to the platform and the current account's storage. Most calls are passed on
 * to the platform or to the step machine. Closing can go through a question first, whose "JA" a
 * step may redirect to its own handler.
 */
#include "core/MainController.h"

#include "platform/Platform.h"

namespace {

constexpr int VibrationLength = 30;
constexpr int backgroundTickRate = 3;

} // namespace

// View is constructed before ViewRoot, so its constructor may keep this reference but not call
// through it.
MainController::MainController(Platform& platform, ProtocolState& protocol)
    : View(static_cast<ViewRoot&>(*this))
    , platform(platform)
    , steps(platform.clock)
    , protocol(protocol)
    , LOG(platform.clock)
{
}

MainController::~MainController()
{
    // The views go before the state that they refer to, the latest first.
    while (!children().isEmpty())
        delete children().last();
}

Folders MainController::folders() const
{
    // An Instance of "2" gives the name "quartello2", so each account has its own folders.
    return {platform.settings.Documents, PlainName(identity.AppBasis())};
}

Store& MainController::LocalMemory() const
{
    // Looked up at each call, so the store follows a change of Instance.
    return platform.stores.open(PlainName(identity.AppSHO()));
}

void MainController::setStatus(const QString& text)
{
    StatusBar->setText(text);
    StatusBar->setVisible(true);
}

void MainController::StartApp(const QString& packageId)
{
    platform.launcher.UpdaterCallApp(packageId);
}

void MainController::StopApp(const QString& packageId)
{
    platform.launcher.UpdaterStopApp(packageId);
}

void MainController::RestartApp()
{
    // Without Cry the package name cannot be decrypted; then only the jump to "Start" takes place.
    if (Cry)
        platform.launcher.UpdaterRestart(Cry->deCrypt(LocalMemory().text("QuartelloPaket")));
    steps.jumpAndRun("Start");
}

void MainController::CloseApp()
{
    steps.stop();
    emit closed();
}

void MainController::CloseAppAsk()
{
    AlertSystem->interrupt("Close").onAnswer(this, [this](const QString& answer) {
        // The owner pointer becomes null when the step's object is destroyed. A handler left over
        // from an earlier step is then ignored and CloseApp() runs.
        if (answer == "JA")
            m_closeHandlerOwner ? m_closeHandler() : CloseApp();
    });
}

void MainController::onCloseConfirmed(std::function<void()> handler)
{
    m_closeHandler = std::move(handler);
    m_closeHandlerOwner = steps.owner();
}

bool MainController::onKey(Qt::Key key)
{
    // While the close question is open, a second BACK is not taken and so does not ask again.
    if (!m_listensForKeys || AlertSystem->label() == "Close")
        return false;
    if (key == Qt::Key_Back)
        CloseAppAsk();
    else if (key == Qt::Key_HomePage)
        steps.setTickRate(backgroundTickRate);
    else
        return false;
    return true;
}

void MainController::onActiv()
{
    steps.setTickRate(StepMachine::activeTickRate);
}

Clock& MainController::clock() const
{
    return platform.clock;
}

Camera& MainController::camera() const
{
    return platform.camera;
}

const Hyphenator& MainController::hyphenator() const
{
    return platform.hyphenator;
}

void MainController::Vibra()
{
    platform.vibrator.vibraDo(VibrationLength);
}

View* MainController::member(const QString& name) const
{
    // The page is held by a pointer of its own, so its name is answered here; the result is null
    // while there is no page.
    return name == "PTY" ? PTY.get() : View::member(name);
}
