/*
 * Creates each named store on first request and keeps it.
 */
#include "platform/store/Stores.h"

Stores::Stores(const QString& dataFolder, Clock& clock)
    : m_folder(dataFolder + "/stores")
    , m_clock(clock)
{
}

Store& Stores::open(const PlainName& name)
{
    // Map elements never move, so returned references stay valid.
    return m_stores.try_emplace(name.text(), m_folder / (name + ".json"), m_clock).first->second;
}
