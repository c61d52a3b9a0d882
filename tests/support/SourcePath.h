#pragma once

#include <QString>

/// A file or folder of the checkout, such as "demo" or "tests/fixtures/amf".
QString sourcePath(const QString& relativePath);
