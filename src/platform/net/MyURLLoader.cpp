/*
 * Runs one request at a time and turns its reply into one closing signal. get() and post() hand
 * the new reply to watch(), which drops the old one; receive() then gathers the body while a timer
 * measures the silence. finish() and fail() call close() before they emit, so a handler can start
 * the next request at once.
 */
#include "platform/net/MyURLLoader.h"

#include "platform/net/Network.h"

#include <QMetaEnum>
#include <QNetworkReply>

MyURLLoader::MyURLLoader(Network& network, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_silence(network.m_clock)
{
    connect(&m_silence, &Timer::timeout, this, [this] { fail("the server stays silent"); });
}

MyURLLoader::~MyURLLoader()
{
    close();
}

void MyURLLoader::get(const QString& address)
{
    watch(address, m_network.get(address));
}

void MyURLLoader::post(const QString& address, const QByteArray& body,
                       const QByteArray& contentType)
{
    watch(address, m_network.post(address, contentType, body));
}

void MyURLLoader::close()
{
    m_silence.stop();
    m_bytes.clear();
    // The reply is disconnected before release() aborts it: abort() emits finished(), which would
    // lead back into finish().
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        reply->disconnect(this);
        m_network.release(reply);
    }
}

void MyURLLoader::watch(const QString& address, QNetworkReply* reply)
{
    // Must come before m_reply is set, or it would release the new reply.
    close();
    m_address = address;
    m_reply = reply;
    m_refusedCertificate = false;
    // Nothing ignores these errors, so the request fails after them.
    connect(reply, &QNetworkReply::sslErrors, this, [this] { m_refusedCertificate = true; });
    connect(reply, &QNetworkReply::metaDataChanged, this, &MyURLLoader::awaitData);
    connect(reply, &QNetworkReply::readyRead, this, &MyURLLoader::receive);
    connect(reply, &QNetworkReply::finished, this, &MyURLLoader::finish);
    awaitData();
}

void MyURLLoader::awaitData()
{
    if (m_silenceLimit)
        m_silence.startOnce(*m_silenceLimit);
}

void MyURLLoader::receive()
{
    // Without a length header this is 0 and the bytes received decide. A header that announces 600
    // MiB fails at the first data, the limit being 512.
    const qint64 total = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    m_bytes += m_reply->readAll();
    if (std::max<qint64>(total, m_bytes.size()) > maximumSize)
        return fail("the answer is too large");
    awaitData();
    emit progress(m_bytes.size(), total);
}

void MyURLLoader::finish()
{
    // Qt's own error text quotes the whole address, which may hold a password or a token.
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return fail(QString("HTTP status %1").arg(status));
    if (m_reply->error() != QNetworkReply::NoError)
        return fail(
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(m_reply->error()));

    // Takes the rest of the body before close() clears the buffer and gives up the reply.
    const QByteArray bytes = m_bytes + m_reply->readAll();
    close();
    emit completed(bytes);
}

void MyURLLoader::fail(const QString& reason)
{
    close();
    emit failed(QString("Request to \"%1\" failed: %2").arg(QUrl(m_address).host(), reason));
}
