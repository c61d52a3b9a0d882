#pragma once

#include <QByteArray>

/// Resource kits, the PDF module and update packages travel as an Ed25519 signature followed by
/// the payload.
namespace signedModule {

/// Whether the signature is the key owner's. Without a key nothing passes.
bool isSigned(QByteArrayView bytes, QByteArrayView publicKey);
/// Throws a Failure unless isSigned().
QByteArray payload(QByteArrayView bytes, QByteArrayView publicKey);

struct KeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
};

KeyPair makeKeyPair();

/// The module that payload() accepts with the matching public key.
QByteArray sign(QByteArrayView payload, QByteArrayView secretKey);

} // namespace signedModule
