#pragma once

#include "core/data/Rows.h"

/// `system/uploader.cfg`, from which the uploader app takes its settings: eight records
/// "key=value\n" in UTF-8, each after its length as two bytes, the high one first.
namespace uploaderConfig {

/// The file holds the passwords plain, so only its owner may read it. Throws a Failure.
void write(const QString& path, const FtpSettings& ftp);

/// Throws a Failure for a missing or cut-off file.
FtpSettings read(const QString& path);

} // namespace uploaderConfig
