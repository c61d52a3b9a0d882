#include "binding/FamilyBindings.h"

#include "pages/document/DocumentPage.h"

namespace binding {

void fill(DocumentPage& page, const Element& PS)
{
    page.Init(PS.text("URL"));
}

// The preview has no keys: it takes the whole document when its button is tapped.
void fill(PdfPreviewPage&, const Element&) {}

} // namespace binding
