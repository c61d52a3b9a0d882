#pragma once

#include <QString>

namespace shots {

/// Copies a picture file into `folder`, unchanged and synced, and returns the copy's path. The copy
/// has the first 50 characters of the file's name, with a number in it if that name is taken. Any
/// thread may call this; it throws a Failure.
QString keep(const QString& file, const QString& folder);

} // namespace shots
