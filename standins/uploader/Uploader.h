#pragma once

#include <QString>

/// Stands in for the uploader app. Where that would log in to the landlord's server, this moves
/// files into a folder.
namespace uploader {

/// Empties the two upload folders of every account in `documents` into `inbox`, each into a
/// subfolder named after its user in `system/uploader.cfg`. Returns whether all of it arrived;
/// what did not stays for the next run.
bool deliver(const QString& documents, const QString& inbox);

} // namespace uploader
