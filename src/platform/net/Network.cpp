#include "platform/net/Network.h"

#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QNetworkReply>

namespace {

class ProxyRules : public QNetworkProxyFactory
{
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        if (QHostAddress(query.peerHostName()).isLoopback())
            return {QNetworkProxy::NoProxy};
        return systemProxyForQuery(query);
    }
};

QNetworkRequest requestFor(const QString& address)
{
    QUrl url(address);
    // Addresses come from servers and documents, and Qt would read "file:" ones from the disk.
    // An empty request fails like any other, by a signal.
    if (url.scheme() != "http" && url.scheme() != "https")
        return {};

    QNetworkRequest request;
    if (url.host() == "localhost" || url.host().endsWith(".localhost")) {
        // Not every resolver knows these names, and some would ask the network for them.
        request.setRawHeader("Host", url.adjusted(QUrl::RemoveUserInfo).authority().toUtf8());
        request.setPeerVerifyName(url.host());
        url.setHost("127.0.0.1");
    }
    request.setUrl(url);
    return request;
}

} // namespace

Network::Network(Clock& clock)
    : m_clock(clock)
{
    m_manager.setProxyFactory(new ProxyRules);
}

QNetworkReply* Network::get(const QString& address)
{
    ++m_openRequests;
    return m_manager.get(requestFor(address));
}

QNetworkReply* Network::post(const QString& address, const QByteArray& type, const QByteArray& body)
{
    QNetworkRequest request = requestFor(address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, type);
    ++m_openRequests;
    return m_manager.post(request, body);
}

void Network::release(QNetworkReply* reply)
{
    --m_openRequests;
    ++m_endedRequests;
    reply->abort();
    reply->deleteLater();
}
