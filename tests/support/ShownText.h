#pragma once

#include "drive/Tablet.h"

#include "support/Testing.h"

class QQuickItem;

/// The size at which a text item draws its letters. One that shrinks to fit keeps the size of its
/// font and lays out its lines in a smaller one.
int drawnPixelSize(const QQuickItem* text);

/// Whether the label at `path` is drawn with all of its text, hyphenated, at `pixelSize`, on
/// `lines` lines, and within the item of the view at `within`.
testing::AssertionResult showsWhole(Tablet& tablet, const QString& path, int lines, int pixelSize,
                                    const QString& within);
