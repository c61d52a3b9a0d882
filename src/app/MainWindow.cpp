#include "app/MainWindow.h"

#include "core/MainController.h"
#include "pages/PageHost.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStyleHints>
#include <QTimer>

namespace {

// One file at each turn of the event loop, in the start-up's pauses. The components stay, which
// keeps their types in the engine's cache. Not asynchronously: Qt 6.4 hangs if the engine ends
// meanwhile.
void preload(QQmlEngine* engine, const QList<QUrl>& files)
{
    if (files.isEmpty())
        return;
    QTimer::singleShot(0, engine, [engine, files] {
        new QQmlComponent(engine, files.first(), engine);
        preload(engine, files.sliced(1));
    });
}

} // namespace

MainWindow::MainWindow(MainController& root, PageHost& pages)
    : m_root(root)
{
    // Qt swallows the second of two quick taps as a double tap; on a number pad it is a digit.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    // A steady cursor: a blinking one would wake the tablet for as long as a field has the focus.
    QGuiApplication::styleHints()->setCursorFlashTime(0);

    setTitle(QGuiApplication::applicationName());
    setIcon(QIcon(":/quartello.svg"));
    setResizeMode(SizeRootObjectToView);
    setMinimumSize(designSize / 4);
    resize(designSize);
    engine()->addImportPath("qrc:/");
    setInitialProperties(
        {{"root", QVariant::fromValue(&root)}, {"pages", QVariant::fromValue(&pages)}});
    setSource(QUrl("qrc:/Quartello/App/Stage.qml"));
    if (status() != Ready)
        throw Failure("the window's QML does not load");
    // The first page of a family should come as quickly as the second.
    preload(engine(), View::allItemUrls());
    collectAfterTurns(pages);

    const QInputMethod* input = QGuiApplication::inputMethod();
    connect(input, &QInputMethod::keyboardRectangleChanged, this,
            [this, input] { rootObject()->setProperty("keyboard", input->keyboardRectangle()); });
}

void MainWindow::showFitted()
{
    const QSize room = screen()->availableSize() * 0.94;
    resize(designSize.scaled(designSize.boundedTo(room), Qt::KeepAspectRatio));
    show();
}

// A page turn leaves the script heap full of the old page's objects. Left alone, the engine
// collects them whenever its heap runs short, which may be in the middle of a later turn, before
// its frame. So the heap is swept once the new page is on the screen and the event loop has
// nothing else to do.
void MainWindow::collectAfterTurns(const PageHost& pages)
{
    connect(&pages, &ViewSlot::contentChanged, this, [this] { m_turn = Turn::Made; });
    // Queued: a render thread may draw the frame.
    connect(
        this, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_turn == Turn::Made)
                m_turn = Turn::Drawn;
        },
        Qt::QueuedConnection);
    connect(QAbstractEventDispatcher::instance(thread()), &QAbstractEventDispatcher::aboutToBlock,
            this, [this] {
                if (m_turn == Turn::Drawn) {
                    m_turn = Turn::Shown;
                    engine()->collectGarbage();
                }
            });
}

bool MainWindow::event(QEvent* event)
{
    if (event->isInputEvent() || event->type() == QEvent::Close)
        m_root.steps.takeJumps();

    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::MouseButtonPress:
        // A word that the soft keyboard is still composing belongs to the page about to be left.
        QGuiApplication::inputMethod()->commit();
        break;
    case QEvent::KeyPress:
        if (takeKey(*static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::Close:
        if (m_root.onKey(Qt::Key_Back)) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::FocusIn:
        m_root.onActiv();
        break;
    default:
        break;
    }
    return QQuickView::event(event);
}

bool MainWindow::takeKey(const QKeyEvent& event)
{
    return m_root.onKey(event.key() == Qt::Key_Escape ? Qt::Key_Back : Qt::Key(event.key()));
}
