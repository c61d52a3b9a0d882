#pragma once

#include "platform/files/PlainName.h"
#include "platform/store/Store.h"

#include <map>

/// The named stores of this device.
class Stores
{
public:
    Stores(const QString& dataFolder, Clock& clock);

    /// The same name gives the same store, for as long as this object lives.
    Store& open(const PlainName& name);

private:
    QString m_folder;
    Clock& m_clock;
    std::map<QString, Store> m_stores;
};
