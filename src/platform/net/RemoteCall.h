#pragma once

#include "platform/amf/ResultRecord.h"
#include "platform/net/MyURLLoader.h"

/// A call of an AMF gateway. It ends in answered() or faulted(), never before start() has returned.
/// Starting again and destruction drop the open call without a signal, also inside a handler.
class RemoteCall : public QObject
{
    Q_OBJECT

public:
    explicit RemoteCall(Network& network, QObject* parent = nullptr);

    /// Arguments are texts and ints; an invalid QVariant goes out as "no value".
    void start(const QString& gateway, const QString& operation, const QVariantList& arguments);

    /// After faulted(): whether the gateway's certificate was not trusted.
    bool refusedCertificate() const { return m_loader.refusedCertificate(); }

signals:
    void answered(const ResultRecord& result);
    /// A fault answer, an unreadable one, a failed request or a minute of silence.
    /// `reason` is safe to trace.
    void faulted(const QString& reason);

private:
    void read(const QByteArray& body);

    MyURLLoader m_loader;
};
