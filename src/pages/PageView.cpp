#include "pages/PageView.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"

QString PageView::protocolFolder() const
{
    return m_root.protocol.pictureFolder(m_root.folders());
}
