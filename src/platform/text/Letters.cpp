#include "platform/text/Letters.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

// Qt's FreeType library for the calling thread; Qt exports it for code that draws with FreeType
// itself, but declares it only in a header that is not part of its interface.
FT_Library qt_getFreetype();

namespace letters {

void drawWithoutStemDarkening()
{
    // Qt's font engines read this property of the library when each font is first opened.
    FT_Bool noStemDarkening = 1;
    FT_Property_Set(qt_getFreetype(), "cff", "no-stem-darkening", &noStemDarkening);
}

} // namespace letters
