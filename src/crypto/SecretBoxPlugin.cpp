/*
 * Enciphers texts with libsodium under one device key, which create() checks before it builds a
 * module. Both directions rely on the same layout: nonce first, then the box with its
 * authentication tag, the whole in base64.
 */
#include "crypto/SecretBoxPlugin.h"

#include <sodium.h>

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;

uchar* bytesOf(QByteArray& array)
{
    return reinterpret_cast<uchar*>(array.data());
}

class SecretBox : public CryptoModule
{
public:
    // Copies without a length check, so the key must have exactly crypto_secretbox_KEYBYTES bytes;
    // create() sees to that.
    explicit SecretBox(const QByteArray& key) { std::ranges::copy(key, m_key.begin()); }

    QString enCrypt(const QString& text) const override
    {
        QByteArray plain = text.toUtf8();
        QByteArray sealed(overhead + plain.size(), 0);
        uchar* nonce = bytesOf(sealed);
        // A nonce must not repeat under the same key, so each text draws a random one.
        randombytes_buf(nonce, nonceSize);
        crypto_secretbox_easy(nonce + nonceSize, bytesOf(plain), plain.size(), nonce, m_key.data());
        return sealed.toBase64();
    }

    QString deCrypt(const QString& text) const override
    {
        QByteArray sealed = QByteArray::fromBase64(text.toLatin1());
        // Anything shorter cannot hold nonce and tag, and would make the size of the plain text
        // negative.
        if (sealed.size() < overhead)
            return {};
        QByteArray plain(sealed.size() - overhead, 0);
        const uchar* nonce = bytesOf(sealed);
        // Fails for a wrong key or altered data. The empty result then looks the same as that of
        // an enciphered empty text.
        if (crypto_secretbox_open_easy(bytesOf(plain), nonce + nonceSize, sealed.size() - nonceSize,
                                       nonce, m_key.data())
            != 0)
            return {};
        return QString::fromUtf8(QByteArrayView(plain));
    }

private:
    std::array<uchar, crypto_secretbox_KEYBYTES> m_key;
};

} // namespace

std::unique_ptr<CryptoModule> SecretBoxPlugin::create(const QByteArray& deviceKey) const
{
    // sodium_init gives 1 when it has run before, so only a negative result is a failure.
    if (sodium_init() < 0 || deviceKey.size() != crypto_secretbox_KEYBYTES)
        return nullptr;
    return std::make_unique<SecretBox>(deviceKey);
}
