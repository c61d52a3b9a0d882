#pragma once

#include "platform/time/Clock.h"

#include <QNetworkAccessManager>

/// The application's way onto the network: HTTP and HTTPS only, certificates verified.
/// `localhost` and its subdomains are this machine and are never reached through a proxy.
/// Requests are made with MyURLLoader and RemoteCall, which must not outlive it.
class Network
{
public:
    explicit Network(Clock& clock);

    /// Requests that have been started and have neither ended nor been closed.
    int openRequests() const { return m_openRequests; }
    /// Requests that have ended or been closed so far: whoever waits for the network can tell by
    /// it that the network moves on.
    int endedRequests() const { return m_endedRequests; }

private:
    friend class MyURLLoader;
    QNetworkReply* get(const QString& address);
    QNetworkReply* post(const QString& address, const QByteArray& type, const QByteArray& body);
    void release(QNetworkReply* reply);

    Clock& m_clock;
    QNetworkAccessManager m_manager;
    int m_openRequests = 0;
    int m_endedRequests = 0;
};
