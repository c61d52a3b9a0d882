/*
 * Prepares Qt to run without a display and collects the complaints of QML. The message handler
 * stores them in a shared list, and throwQmlWarnings later turns them into a Failure.
 */
#include "drive/Offscreen.h"

#include "app/Application.h"

#include <QMutex>

namespace {

QtMessageHandler usualHandler = nullptr;
// Qt calls the handler on whichever thread logs, so the list is touched only under this lock.
QMutex warningsMutex;
QStringList qmlWarnings;

void noteMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A machine without a desktop draws these remarks; they mean nothing.
    if (message.startsWith("This plugin does not support") || message.contains("XDG_RUNTIME_DIR"))
        return;
    // A qrc:/ path marks a message as coming from the bundled sources; plain debug output may name
    // one without counting.
    if (type != QtDebugMsg && message.contains("qrc:/")) {
        const QMutexLocker lock(&warningsMutex);
        qmlWarnings.append(message);
    }
    usualHandler(type, context, message);
}

} // namespace

void offscreen::prepare()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    usualHandler = qInstallMessageHandler(noteMessage);
    Application::configureQt();
}

void offscreen::throwQmlWarnings()
{
    const QMutexLocker lock(&warningsMutex);
    // The exchange empties the list before the throw, so one complaint fails one check. Only the
    // first is reported.
    if (!qmlWarnings.isEmpty())
        throw Failure("QML warns: " + std::exchange(qmlWarnings, {}).first());
}
