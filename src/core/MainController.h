#pragma once

#include "core/SharedState.h"
#include "core/data/Folders.h"
#include "core/data/LocalDatabase.h"
#include "core/data/ProtocolLog.h"
#include "core/header/BusyIndicator.h"
#include "core/header/LogoView.h"
#include "core/header/OnlineLamp.h"
#include "core/steps/StepMachine.h"
#include "platform/crypto/CryptoModule.h"
#include "ui/dialogs/DialogHost.h"
#include "ui/menubar/MenuBarView.h"
#include "ui/numbers/TastaturNumbers.h"
#include "ui/tree/ViewSlot.h"

class Store;
struct Platform;
struct ProtocolState;

/// The root of the view tree and the home of all shared state, with the few operations that every
/// layer needs. The work is done elsewhere, by the classes that app/Steps.cpp binds to the steps.
class MainController : public View, public ViewRoot
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(LogoView* Logo MEMBER Logo CONSTANT)
    Q_PROPERTY(Label* TitelText MEMBER TitelText CONSTANT)
    Q_PROPERTY(OnlineLamp* LED MEMBER LED CONSTANT)
    Q_PROPERTY(Label* StatusBar MEMBER StatusBar CONSTANT)
    Q_PROPERTY(BusyIndicator* Loading MEMBER Loading CONSTANT)
    Q_PROPERTY(ViewSlot* screen MEMBER m_screen CONSTANT)
    Q_PROPERTY(TastaturNumbers* NumericKey MEMBER NumericKey CONSTANT)
    Q_PROPERTY(MenuBarView* MenuBar MEMBER MenuBar CONSTANT)
    Q_PROPERTY(DialogHost* AlertSystem MEMBER AlertSystem CONSTANT)

public:
    MainController(Platform& platform, ProtocolState& protocol);
    ~MainController() override;

    Platform& platform;
    StepMachine steps;

    Identity identity;
    Account account;
    Landlord landlord;
    ServerSettings server;
    SelectionState selection;
    /// The engine's group, whose members only the layers above know.
    ProtocolState& protocol;

    /// Set at the first selection screen: from then on a restart keeps the account and takes the
    /// offline path.
    bool JumpStart = false;
    /// This is the first start of a new version.
    bool ShowUpdateNews = false;
    bool Online = true;
    QMap<QString, QString> LocalIni;
    LocalDatabase DBConnect;
    std::unique_ptr<CryptoModule> Cry;
    ProtocolLog LOG;

    LogoView* const Logo = add<LogoView>("Logo");
    Label* const TitelText = add<Label>("TitelText");
    OnlineLamp* const LED = add<OnlineLamp>("LED");
    Label* const StatusBar = add<Label>("StatusBar");
    BusyIndicator* const Loading = add<BusyIndicator>("Loading");
    TastaturNumbers* const NumericKey = add<TastaturNumbers>("NumericKey");
    MenuBarView* const MenuBar = add<MenuBarView>("MenuBar");
    DialogHost* const AlertSystem = add<DialogHost>("AlertSystem");
    /// The current page view, if any. The page host keeps it.
    QPointer<View> PTY;

    /// The files and the settings store of the current account.
    Folders folders() const;
    Store& LocalMemory() const;
    QString LI(const QString& key) const { return LocalIni.value(key); }

    /// Shows a T(parent, *this, args...) between header and menu bar until the step is left.
    /// Call it from a step's action.
    template <class T, class... Args>
    T& showScreen(Args&&... args)
    {
        connect(steps.owner(), &QObject::destroyed, m_screen, &ViewSlot::clear);
        return m_screen->show<T>(*this, std::forward<Args>(args)...);
    }

    /// `handler` gets the word of each tap on the menu bar until the step is left.
    template <class Handler>
    void onMenu(Handler handler)
    {
        listen(MenuBar, &MenuBarView::MenuClicked, steps.owner(), std::move(handler));
    }

    void setStatus(const QString& text);

    void StartApp(const QString& packageId);
    void StopApp(const QString& packageId);
    void RestartApp();
    /// Ends the application without a question. Writes under way are completed.
    void CloseApp() override;
    void CloseAppAsk();
    /// Until the step is left, "JA" to CloseAppAsk() calls `handler` in place of CloseApp().
    void onCloseConfirmed(std::function<void()> handler);

    /// Until this is called, BACK and HOME get the platform's default handling.
    void listenForKeys() { m_listensForKeys = true; }
    /// Whether the key was taken.
    bool onKey(Qt::Key key);
    void onActiv();

    Clock& clock() const override;
    Camera& camera() const override;
    DialogHost& dialogs() const override { return *AlertSystem; }
    const Hyphenator& hyphenator() const override;
    void stopLoading() override { Loading->Stop(); }
    void Vibra() override;

    View* member(const QString& name) const override;

signals:
    void closed();

private:
    ViewSlot* const m_screen = add<ViewSlot>({});
    bool m_listensForKeys = false;
    std::function<void()> m_closeHandler;
    QPointer<QObject> m_closeHandlerOwner;
};
