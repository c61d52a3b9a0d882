/*
 * Finds a page's family by comparing meta-objects and calls that family's overload. The comparison
 * is exact, so a class derived from a family with a meta-object of its own would not match.
 */
#include "binding/PageBinding.h"

#include "binding/FamilyBindings.h"
#include "pages/PageCatalogue.h"

namespace binding {

void fillPage(View* PTY, Element PS)
{
    PageCatalogue::forEach([&]<class Family>() {
        if (PTY && PTY->metaObject() == &Family::staticMetaObject)
            fill(*static_cast<Family*>(PTY), PS);
    });
}

void readBackPage(const View* PTY, Element PS)
{
    PageCatalogue::forEach([&]<class Family>() {
        // Families without a readBack() overload are skipped at compile time.
        if constexpr (requires(const Family& page) { readBack(page, PS); }) {
            if (PTY && PTY->metaObject() == &Family::staticMetaObject)
                readBack(*static_cast<const Family*>(PTY), PS);
        }
    });
}

} // namespace binding
