/*
 * Enciphers texts under a key kept in a data folder, with each temporary folder standing for one
 * device. The module is loaded afresh for each call, so one instance can read what another sealed
 * only through what the folder keeps.
 */
#include "platform/Failure.h"
#include "platform/crypto/CryptoLoader.h"
#include "platform/files/Files.h"
#include "support/Testing.h"

#include <QTemporaryDir>

TEST(Crypto, OnlyTheSameDeviceReadsWhatItEnciphered)
{
    const QTemporaryDir device, otherDevice;
    const auto load = [](const QTemporaryDir& data) {
        return crypto::load(crypto::installedModule(), data.path());
    };
    for (const QString text : {"", "Paßwort €"}) {
        const QString sealed = load(device)->enCrypt(text);
        // Enciphering the same text twice gives different results, so equal texts cannot be
        // recognised by their sealed form.
        EXPECT_NE(sealed, load(device)->enCrypt(text));
        EXPECT_EQ(load(device)->deCrypt(sealed), text);
        EXPECT_EQ(load(otherDevice)->deCrypt(sealed), "");
    }
    // Text that was never sealed deciphers to an empty string, not to an exception.
    EXPECT_EQ(load(device)->deCrypt("4711"), "");
    EXPECT_FALSE(QFile::permissions(device.filePath("device.key"))
                     .testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
}

TEST(Crypto, AMissingModuleOrADamagedKeyIsAFailure)
{
    const QTemporaryDir data;
    EXPECT_THROW(crypto::load(data.filePath("crypto"), data.path()), Failure);
    files::replace(data.filePath("device.key"), "short");
    EXPECT_THROW(crypto::load(crypto::installedModule(), data.path()), Failure);
}
