#pragma once

#include "platform/SignedModule.h"
#include "server/Delivery.h"
#include "server/Gateway.h"

#include <QDir>
#include <QHttpServer>

/// Stands in for the landlord's gateway, the host of the network check and the update host, on one
/// loopback port. It answers from the event loop of the thread that made it.
class LandlordServer
{
public:
    struct Request {
        QString name;           ///< The operation without "app.", or the file's name.
        QVariantList arguments; ///< Those of a call.
    };

    /// Serves `folder` and keeps its signing key and the status reports in `stateFolder`.
    /// Port 0 takes a free one. Throws a Failure when it cannot listen.
    LandlordServer(const QString& folder, const QString& stateFolder, quint16 port = 0);

    quint16 port() const { return m_port; }
    /// For the settings `Domain` and `DomainS`.
    QString domain() const { return QString("localhost:%1").arg(m_port); }
    /// For the registration form.
    QString gatewayUrl() const { return site() + "/gateway"; }
    /// The settings `ModuleKey` and `UpdateKey` are this in base64: one key signs modules, kits
    /// and update packages.
    QByteArray publicKey() const { return m_keys.publicKey; }

    /// All requests so far, oldest first.
    const QList<Request>& requests() const { return m_requests; }
    /// Requests left open on purpose; whoever waits for the network to settle must allow for them.
    int heldRequests() const { return m_delivery.held(); }

    /// Carries out one command and returns its output; a wrong one throws a Failure. A relative
    /// path counts from `base`. NAME is an operation ("LoadBasic") or a file's name
    /// ("netcheck.php", "logo.svg", "pdftools.mod", "Uebergabe.res", "quartello.apk").
    ///
    ///     set OPERATION KEY [TEXT]   forces a result key; "{site}" is this server's address
    ///     unset OPERATION KEY        leaves a result key out
    ///     fail NAME HOW              fault, error, garbage, cutoff, slow, silence or drop
    ///     resume                     sends what "slow" and "silence" have held back
    ///     late MS [once]             sends every answer, or the next one, MS milliseconds late;
    ///                                "late 0" sends on time again, and "mend" leaves it
    ///     offline, online            drops every request; stops doing so
    ///     mend                       undoes every set, unset, fail and offline
    ///     template FILE [TITLE]      adds or replaces a template
    ///     notemplates                leaves only the templates added afterwards
    ///     kit FILE-ID FOLDER         adds or replaces a template's kit
    ///     module FILE-OR-FOLDER      replaces the PDF module
    ///     addresses COUNT-OR-FILE    generates tenants, or takes them from another table
    ///     requests                   outputs the names requested so far, separated by blanks
    ///     count NAME                 outputs how often that was requested
    ///     last OPERATION             outputs the arguments of its last call, separated by "|"
    ///     forget                     empties the list of requests
    QString command(const QString& line, const QDir& base = {});

private:
    QString site() const { return "http://" + domain(); }
    void serve(const QHttpServerRequest& request, QTcpSocket* socket);
    void serveCall(const QByteArray& body, QTcpSocket* socket);
    void serveFile(const QString& path, QTcpSocket* socket);
    QByteArray download(const QString& path) const;
    Mishap mishapFor(const QString& name) const;

    bool changeBehaviour(const QString& line);
    bool changeContent(const QString& line, const QDir& base);
    std::optional<QString> report(const QString& line);

    signedModule::KeyPair m_keys;
    LandlordFolder m_folder;
    Gateway m_gateway;
    Delivery m_delivery;
    QMap<QString, Mishap> m_mishaps;
    bool m_offline = false;
    QList<Request> m_requests;
    QHttpServer m_http;
    quint16 m_port = 0;
};
