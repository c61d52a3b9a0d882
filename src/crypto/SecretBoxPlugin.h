#pragma once

#include "platform/crypto/CryptoModule.h"

#include <QObject>

/// The crypto module: libsodium's secret box. An enciphered text is the base64 form of a fresh
/// nonce followed by the box.
class SecretBoxPlugin : public QObject, public CryptoPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "quartello.CryptoPlugin/1")
    Q_INTERFACES(CryptoPlugin)

public:
    std::unique_ptr<CryptoModule> create(const QByteArray& deviceKey) const override;
};
