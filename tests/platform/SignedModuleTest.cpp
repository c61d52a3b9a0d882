/*
 * Signs a payload with a fresh key pair and checks that the matching public key gives it back,
 * while a lengthened or shortened module and a foreign or empty key throw.
 */
#include "platform/SignedModule.h"
#include "platform/Failure.h"
#include "support/Testing.h"

TEST(SignedModule, OnlyTheKeyOwnersUnchangedModulePasses)
{
    using namespace signedModule;
    const KeyPair keys = makeKeyPair();
    const QByteArray module = sign("payload", keys.secretKey);
    EXPECT_EQ(payload(module, keys.publicKey), "payload");

    EXPECT_THROW(payload(module + ' ', keys.publicKey), Failure);
    EXPECT_THROW(payload(module.first(10), keys.publicKey), Failure);
    EXPECT_THROW(payload(module, makeKeyPair().publicKey), Failure);
    EXPECT_THROW(payload(module, {}), Failure);
}
