/*
 * Signs and checks blocks of bytes that begin with a detached signature of crypto_sign_BYTES.
 * sign() builds that layout, and payload() strips the signature once isSigned() has verified it
 * against the content behind it.
 */
#include "platform/SignedModule.h"

#include "platform/Failure.h"

#include <sodium.h>

namespace signedModule {
namespace {

// sodium_init() returns 1 when the library is already running, so calling this before each use
// does no harm.
void startSodium()
{
    if (sodium_init() < 0)
        throw Failure("cannot start libsodium");
}

const uchar* in(QByteArrayView bytes)
{
    return reinterpret_cast<const uchar*>(bytes.data());
}

uchar* out(QByteArray& bytes)
{
    return reinterpret_cast<uchar*>(bytes.data());
}

} // namespace

bool isSigned(QByteArrayView bytes, QByteArrayView publicKey)
{
    startSodium();
    // Both sizes are checked first: sliced() needs that many bytes, and the verifier reads a full
    // key whatever the view's length.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES || bytes.size() < crypto_sign_BYTES)
        return false;
    const QByteArrayView content = bytes.sliced(crypto_sign_BYTES);
    return crypto_sign_verify_detached(in(bytes), in(content), content.size(), in(publicKey)) == 0;
}

QByteArray payload(QByteArrayView bytes, QByteArrayView publicKey)
{
    // Tested apart from the signature so that a missing key gets a message of its own.
    if (publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        throw Failure("no valid public key is set");
    if (!isSigned(bytes, publicKey))
        throw Failure("the signature is missing or does not match");
    return bytes.sliced(crypto_sign_BYTES).toByteArray();
}

KeyPair makeKeyPair()
{
    startSodium();
    KeyPair keys{QByteArray(crypto_sign_PUBLICKEYBYTES, 0),
                 QByteArray(crypto_sign_SECRETKEYBYTES, 0)};
    crypto_sign_keypair(out(keys.publicKey), out(keys.secretKey));
    return keys;
}

QByteArray sign(QByteArrayView payload, QByteArrayView secretKey)
{
    startSodium();
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        throw Failure("not a signing key");
    // The buffer has its full size beforehand because libsodium writes the signature straight into
    // it.
    QByteArray module(crypto_sign_BYTES, 0);
    crypto_sign_detached(out(module), nullptr, in(payload), payload.size(), in(secretKey));
    return module.append(payload);
}

} // namespace signedModule
