#pragma once

#include <QByteArray>

/// Throws a Failure for an SVG that names a file, or that could hide such a name: it may embed PNG
/// and JPEG only, and is not compressed. Qt would read any file of the tablet for it, and an SVG
/// that names itself until the stack runs out.
void checkSelfContained(const QByteArray& svg);
