#pragma once

#include <QString>

namespace shots {

/// Copies a picture file into `folder`, unchanged and synced, and returns the copy's path. The copy
/// has the file's name cut to 50 characters, at most, by shortening its stem and keeping its
/// extension, with a number in it if that name is taken. Any thread may call this; it throws a
/// Failure.
QString keep(const QString& file, const QString& folder);

} // namespace shots
