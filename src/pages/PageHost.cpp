#include "pages/PageHost.h"

#include "core/MainController.h"
#include "pages/PageCatalogue.h"

PageHost::PageHost(MainController& root)
    : ViewSlot(&root, "Pages")
    , m_root(root)
{
    setVisible(false);
}

void PageHost::showPage(int PageTyp)
{
    clear();
    PageCatalogue::forEach([&]<class Family>() {
        for (const typename Family::Type& type : Family::types()) {
            if (type.typ == PageTyp)
                m_root.PTY = new Family({this, m_root, PageTyp}, type);
        }
    });
    setContent(m_root.PTY);
}
