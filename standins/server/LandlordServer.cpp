/*
 * Takes every HTTP request through one handler and sorts it by path: "/gateway" is decoded as a
 * remote call for the gateway, all else is treated as a download. Both ways record the request,
 * look up the mishap set for its name and give the answer to the delivery, which writes to the
 * socket itself. A Failure that leaves either way is sent as a plain text 404.
 */
#include "server/LandlordServer.h"

#include "platform/Failure.h"
#include "platform/amf/Amf.h"
#include "platform/amf/ResultRecord.h"
#include "platform/files/Files.h"
#include "platform/files/PlainName.h"
#include "signer/Signing.h"

namespace {

// The reply is addressed to the response name that the client chose, plus the outcome: "/1"
// becomes "/1/onResult" or "/1/onStatus".
Answer answerTo(const amf::Message& call, const QString& outcome, const QVariantMap& value)
{
    return {amf::encode({call.response + '/' + outcome, "null", value}), amf::contentType};
}

Answer faultFor(const amf::Message& call, const QString& description)
{
    return answerTo(
        call, "onStatus",
        {{"level", "error"}, {"code", "Server.Processing"}, {"description", description}});
}

} // namespace

// The gateway keeps a reference to m_folder, so m_folder must stay declared before it.
LandlordServer::LandlordServer(const QString& folder, const QString& stateFolder, quint16 port)
    : m_keys(signing::keysIn(stateFolder))
    , m_folder(folder)
    , m_gateway(m_folder, stateFolder + "/status-reports.txt")
{
    // No routes are declared: only this handler is given the socket, which the mishaps need.
    m_http.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            serve(request, responder.socket());
        });
    // Returns the port in use, which for port 0 is the one the system picked, or 0 on failure.
    m_port = m_http.listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw Failure(QString("Cannot listen on port %1").arg(port));
}

void LandlordServer::serve(const QHttpServerRequest& request, QTcpSocket* socket)
{
    try {
        if (request.url().path() == "/gateway")
            serveCall(request.body(), socket);
        else
            serveFile(request.url().path(), socket);
    } catch (const Failure& failure) {
        m_delivery.send(socket, {failure.what(), "text/plain", 404}, Mishap::None);
    }
}

void LandlordServer::serveCall(const QByteArray& body, QTcpSocket* socket)
{
    const amf::Message call = amf::decode(body).value(0);
    if (!call.target.startsWith("app."))
        throw Failure("There is no such service");
    const QString operation = call.target.section('.', 1);
    // Recorded before the call is carried out, so that unknown operations and calls with a mishap
    // are listed too.
    m_requests << Request{operation, call.value.toList()};

    QStringList arguments;
    for (const QVariant& argument : call.value.toList())
        arguments << amf::textOf(argument);

    const Mishap mishap = mishapFor(operation);
    Answer answer = faultFor(call, "Failing on request");
    try {
        // Fault and Drop leave the gateway out, so a SendStatus then writes no report. With the
        // other mishaps the call is still carried out and only its answer suffers.
        if (mishap != Mishap::Fault && mishap != Mishap::Drop)
            answer = answerTo(call, "onResult", m_gateway.call(operation, arguments, site()));
    } catch (const Failure& failure) {
        trace(failure);
        // Caught here and not in serve(), so that the client gets a fault it can decode instead of
        // a 404.
        answer = faultFor(call, failure.message());
    }
    m_delivery.send(socket, answer, mishap);
}

void LandlordServer::serveFile(const QString& path, QTcpSocket* socket)
{
    const QString name = path.section('/', -1);
    m_requests << Request{name};
    const Mishap mishap = mishapFor(name);
    // A download has no fault answer, so Fault is sent as an error page.
    m_delivery.send(socket, {download(path)}, mishap == Mishap::Fault ? Mishap::Error : mishap);
}

QByteArray LandlordServer::download(const QString& path) const
{
    // "/kits/Uebergabe.res" splits into the folder "/kits" and the name "Uebergabe.res", whose kit
    // is then looked up as "Uebergabe". Modules, kits and the contents of "/ftpfiles" are signed;
    // the network check, the logo and pictures go out as they are.
    const QString folder = path.section('/', 0, -2);
    const PlainName name(path.section('/', -1));
    const auto sign = [this](const QByteArray& payload) {
        return signedModule::sign(payload, m_keys.secretKey);
    };

    if (path == "/netcheck.php")
        return "111";
    if (path == "/logo.svg")
        return files::read(m_folder.file(name.text()));
    if (path == "/pdftools.mod")
        return sign(signing::modulePayload(m_folder.modulePath()));
    if (folder == "/kits" && path.endsWith(".res"))
        return sign(signing::kitPayload(m_folder.kitFolder(name.text().chopped(4))));
    if (folder == "/ftpfiles")
        return sign(files::read(m_folder.file("updates") / name));
    if (folder == "/pictures")
        return files::read(m_folder.file("pictures") / name);
    throw Failure("There is no such file");
}

Mishap LandlordServer::mishapFor(const QString& name) const
{
    // Being offline outranks the single mishaps but keeps them, so they apply again once the
    // server is back online.
    return m_offline ? Mishap::Drop : m_mishaps.value(name, Mishap::None);
}
