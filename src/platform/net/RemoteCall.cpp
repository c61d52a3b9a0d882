#include "platform/net/RemoteCall.h"

#include "platform/Failure.h"
#include "platform/amf/Amf.h"

namespace {

/// Each call has a request to itself, so it is always the first of its envelope.
const QString responseUri = "/1";

ResultRecord resultIn(const QList<amf::Message>& messages)
{
    for (const amf::Message& message : messages) {
        if (message.target == responseUri + "/onResult")
            return ResultRecord(message.value);
    }
    // A fault's description is left out: gateways quote the arguments in it, the PIN among them.
    throw Failure("The gateway answered with a fault");
}

} // namespace

RemoteCall::RemoteCall(Network& network, QObject* parent)
    : QObject(parent)
    , m_loader(network)
{
    m_loader.setSilenceLimit(MyURLLoader::usualSilenceLimit);
    connect(&m_loader, &MyURLLoader::completed, this, &RemoteCall::read);
    connect(&m_loader, &MyURLLoader::failed, this, &RemoteCall::faulted);
}

void RemoteCall::start(const QString& gateway, const QString& operation,
                       const QVariantList& arguments)
{
    m_loader.post(gateway, amf::encode({operation, responseUri, arguments}), amf::contentType);
}

void RemoteCall::read(const QByteArray& body)
{
    ResultRecord result;
    try {
        result = resultIn(amf::decode(body));
    } catch (const Failure& failure) {
        emit faulted(failure.message());
        return;
    }
    emit answered(result);
}
