#pragma once

namespace letters {

/// Has the letters of fonts with PostScript outlines, such as Inter, drawn without stem darkening,
/// as those of TrueType fonts are. Qt turns the darkening on for them, and then blends each letter
/// into the screen with a gamma correction: on the software renderer that was a quarter of the work
/// of turning to a page full of text, for strokes that are barely thicker. The letters keep their
/// widths, so no line breaks elsewhere. Call on the thread that draws, before any text is drawn.
void drawWithoutStemDarkening();

} // namespace letters
