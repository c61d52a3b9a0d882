#pragma once

#include "drive/Tablet.h"

#include "support/Testing.h"

/// Whether the label at `path` is drawn with all of its text, hyphenated, at `pixelSize`, on
/// `lines` lines, and within the item of the view at `within`.
testing::AssertionResult showsWhole(Tablet& tablet, const QString& path, int lines, int pixelSize,
                                    const QString& within);
