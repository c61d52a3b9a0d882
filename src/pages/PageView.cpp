#include "pages/PageView.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"

QString PageView::protocolFolder() const
{
    return m_root.folders().work() / PlainName(m_root.protocol.ProtokollFileId);
}
