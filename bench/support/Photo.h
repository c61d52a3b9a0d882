#pragma once

#include <QString>

namespace bench {

/// 12 megapixels of shapes and grain, so that it is as large and as slow to decode as a camera's.
void writePhoto(const QString& path);

} // namespace bench
