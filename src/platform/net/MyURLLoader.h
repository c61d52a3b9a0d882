#pragma once

#include "platform/time/Timer.h"

#include <QObject>

#include <optional>

class Network;
class QNetworkReply;

/// Fetches raw bytes, one request at a time. Each request ends in completed() or failed(), never
/// before the call that started it has returned. A new request, close() and destruction drop the
/// open one without a signal; all three are safe inside the loader's own handlers.
class MyURLLoader : public QObject
{
    Q_OBJECT

public:
    /// How long a call or a start-up download may stay silent.
    static constexpr Duration usualSilenceLimit = 60s;
    static constexpr qint64 maximumSize = 512 * 1024 * 1024;

    explicit MyURLLoader(Network& network, QObject* parent = nullptr);
    ~MyURLLoader() override;

    /// Later requests fail when nothing arrives for this long. Without a limit they wait for ever.
    void setSilenceLimit(Duration limit) { m_silenceLimit = limit; }

    void get(const QString& address);
    void post(const QString& address, const QByteArray& body,
              const QByteArray& contentType = "application/x-www-form-urlencoded");
    void close();

    /// Whether the last request failed because the server's certificate was not trusted.
    bool refusedCertificate() const { return m_refusedCertificate; }

    /// The name in the last request's address. It is outside input, not yet a plain name.
    QString url() const { return nameIn(m_address); }
    /// The text after the last "/", query included, at most 100 characters.
    static QString nameIn(const QString& address) { return address.section('/', -1).left(100); }

signals:
    /// `total` is 0 when the server does not tell it.
    void progress(qint64 received, qint64 total);
    void completed(const QByteArray& bytes);
    /// Also for an error page and a body that is cut off. `reason` is safe to trace.
    void failed(const QString& reason);

private:
    void watch(const QString& address, QNetworkReply* reply);
    void awaitData();
    void receive();
    void finish();
    void fail(const QString& reason);

    Network& m_network;
    Timer m_silence;
    std::optional<Duration> m_silenceLimit;
    QString m_address;
    QNetworkReply* m_reply = nullptr;
    QByteArray m_bytes;
    bool m_refusedCertificate = false;
};
