#pragma once

#include "platform/files/Files.h"
#include "support/SourcePath.h"

#include <QSslKey>
#include <QSslServer>

/// A TLS server on this machine whose certificate nobody but itself has signed. It answers nothing.
class UntrustedServer
{
public:
    UntrustedServer()
    {
        const QByteArray pem = files::read(sourcePath("tests/fixtures/tls/self-signed.pem"));
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(pem));
        tls.setPrivateKey(QSslKey(pem, QSsl::Ec));
        m_server.setSslConfiguration(tls);
        m_server.listen(QHostAddress::LocalHost);
    }

    /// Empty if it could not listen.
    QString gatewayUrl() const
    {
        return m_server.isListening()
                   ? QString("https://localhost:%1/gateway").arg(m_server.serverPort())
                   : QString();
    }

private:
    QSslServer m_server;
};
