/*
 * Builds the HTTP response for an answer and writes it whole, in part or not at all, as the mishap
 * asks. send() passes the answer on at once or through a timer; sendNow() then closes the
 * connection or keeps the unsent bytes in a list, from which resume() later writes them before
 * closing.
 */
#include "server/Delivery.h"

#include <QTimer>

#include <algorithm>

namespace {

QByteArray headOf(const Answer& answer)
{
    return QString("HTTP/1.1 %1 %2\r\nContent-Type: %3\r\nContent-Length: %4\r\n"
                   "Connection: close\r\n\r\n")
        .arg(answer.status)
        .arg(answer.status == 200 ? "OK" : "Error", answer.contentType)
        .arg(answer.body.size())
        .toLatin1();
}

} // namespace

void Delivery::send(QTcpSocket* socket, Answer answer, Mishap mishap)
{
    if (m_lateness <= std::chrono::milliseconds::zero())
        return sendNow(socket, answer, mishap);
    // Tied to the socket: an answer whose client has gone is never sent.
    QTimer::singleShot(m_lateness, socket, [this, socket, answer = std::move(answer), mishap] {
        sendNow(socket, answer, mishap);
    });
    if (m_nextOnly)
        m_lateness = {};
}

void Delivery::sendNow(QTcpSocket* socket, Answer answer, Mishap mishap)
{
    // Fault has no branch here: serveCall() has already put in a fault answer, and serveFile()
    // passes Error instead.
    if (mishap == Mishap::Error)
        answer = {"<h1>Internal Server Error</h1>", "text/html", 500};
    else if (mishap == Mishap::Garbage)
        answer = {"<h1>Welcome to our guest network</h1>", "text/html"};

    const QByteArray bytes = headOf(answer) + answer.body;
    qsizetype sent = bytes.size();
    // The half that stays behind is rounded up: of a 5-byte body, the head and 2 bytes go out and
    // 3 do not, while Content-Length still says 5.
    if (mishap == Mishap::CutOff || mishap == Mishap::Slow)
        sent -= (answer.body.size() + 1) / 2;
    else if (mishap == Mishap::Silence || mishap == Mishap::Drop)
        sent = 0;

    socket->write(bytes.first(sent));
    if (mishap == Mishap::Slow || mishap == Mishap::Silence)
        m_held << Rest{socket, bytes.sliced(sent)};
    else
        socket->disconnectFromHost();
}

int Delivery::held() const
{
    return int(std::ranges::count_if(m_held, [](const Rest& rest) {
        return rest.socket && rest.socket->state() == QAbstractSocket::ConnectedState;
    }));
}

void Delivery::delay(std::chrono::milliseconds lateness, bool nextOnly)
{
    m_lateness = lateness;
    m_nextOnly = nextOnly;
}

void Delivery::resume()
{
    // The list is emptied before the writing starts, so a second resume() repeats nothing.
    for (const Rest& rest : std::exchange(m_held, {})) {
        if (rest.socket) {
            rest.socket->write(rest.bytes);
            rest.socket->disconnectFromHost();
        }
    }
}
