/*
 * Runs work on the global thread pool and reports its end through the application's event loop,
 * with an exception turned into a Failure on the way.
 */
#include "platform/Background.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

void background::run(QObject* owner, Task work, Task done, FailureHandler failed)
{
    QThreadPool::globalInstance()->start([owner = QPointer(owner), work = std::move(work),
                                          done = std::move(done),
                                          failed = std::move(failed)]() mutable {
        std::optional<Failure> failure;
        try {
            work();
        } catch (const std::exception& thrown) {
            // Only the text is kept, since the exception itself ends with this block.
            failure.emplace(QString::fromUtf8(thrown.what()));
        }
        // Sent to the application, not to the owner: only its own thread may ask if it still lives.
        auto report = [owner, failure, done = std::move(done), failed = std::move(failed)] {
            if (!owner)
                return;
            // Exceptions must not pass through Qt's event loop, so one from either handler ends
            // here.
            try {
                failure ? failed(*failure) : done();
            } catch (const std::exception& thrown) {
                trace(thrown);
            }
        };
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(report),
                                  Qt::QueuedConnection);
    });
}
