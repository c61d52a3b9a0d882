#pragma once

#include <QObject>
#include <QString>

#include <stdexcept>

/// Something outside the program's control went wrong: a disk, a server, a document.
/// The message is for developers; what the user reads is chosen by whoever catches it.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
};

/// Writes a failure that nobody can act on to the developer trace.
void trace(const std::exception& failure);

/// Like QObject::connect, for a handler that can fail. An exception must not travel through Qt:
/// here it ends the handler and is traced. The handler lives as long as `owner`.
template <class Sender, class Base, class... Args, class Handler>
QMetaObject::Connection listen(const Sender* sender, void (Base::*signal)(Args...),
                               const QObject* owner, Handler handler)
{
    return QObject::connect(sender, signal, owner, [handler](Args... args) {
        try {
            if constexpr (std::is_invocable_v<Handler, Args...>)
                handler(args...);
            else
                handler();
        } catch (const std::exception& failure) {
            trace(failure);
        }
    });
}
