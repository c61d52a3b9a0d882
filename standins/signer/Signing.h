#pragma once

#include "platform/SignedModule.h"

#include <QString>

/// What a landlord does to publish a PDF module or a resource kit.
namespace signing {

/// The pair kept in `folder` as "secret.key" (owner-only) and "public.key", both in base64.
/// It is made when the folder has none.
signedModule::KeyPair keysIn(const QString& folder);

/// A JavaScript file, or those of a folder joined in the order of their names.
QByteArray modulePayload(const QString& path);

/// A ZIP archive of the pictures in a folder.
QByteArray kitPayload(const QString& folder);

} // namespace signing
