#pragma once

#include "platform/crypto/CryptoModule.h"

namespace crypto {

/// The module that is installed with the application.
QString installedModule();

/// Loads the module and gives it the device's key, which is made in `dataFolder` on first use.
/// Throws a Failure if the module does not load or the key is damaged.
std::unique_ptr<CryptoModule> load(const QString& moduleFile, const QString& dataFolder);

} // namespace crypto
