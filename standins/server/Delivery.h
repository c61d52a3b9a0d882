#pragma once

#include <QPointer>
#include <QTcpSocket>

#include <chrono>

/// The ways in which an answer can be made to go wrong.
enum class Mishap {
    None,
    Fault,   ///< A call gets a fault answer, a download an error page.
    Error,   ///< An error page with status 500.
    Garbage, ///< Status 200 with a body that is not what was asked for.
    CutOff,  ///< Half of the body, then the connection is closed.
    Slow,    ///< Half of the body; the rest is held back.
    Silence, ///< The whole answer is held back.
    Drop,    ///< The connection is closed without an answer.
};

struct Answer {
    QByteArray body;
    QByteArray contentType = "application/octet-stream";
    int status = 200;
};

/// Puts answers on the wire, sound or with a mishap.
class Delivery
{
public:
    void send(QTcpSocket* socket, Answer answer, Mishap mishap);

    /// Answers that are held back and whose client still waits.
    int held() const;
    /// Sends all that was held back.
    void resume();
    /// From now on each answer, or only the next one, goes out this much later than it is ready,
    /// whatever its mishap. Its client counts as waiting for a working server all that time, not
    /// as held: a server that is slow to answer, not one that keeps silent.
    void delay(std::chrono::milliseconds lateness, bool nextOnly);

private:
    void sendNow(QTcpSocket* socket, Answer answer, Mishap mishap);

    struct Rest {
        QPointer<QTcpSocket> socket;
        QByteArray bytes;
    };

    QList<Rest> m_held;
    std::chrono::milliseconds m_lateness{};
    bool m_nextOnly = false;
};
