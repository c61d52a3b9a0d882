#pragma once

#include "engine/items/ItemList.h"

class MainController;
class PageDisplay;
struct ProtocolState;

/// The steps from a protocol's file to the start of its page run.
class ProtocolOpening
{
public:
    ProtocolOpening(MainController& root, PageDisplay& pages);

    void StartProtokoll();
    void LocalDatabase();
    void LocalDatabaseEXT();
    void ResKit();

private:
    void load();
    void update();
    void store();
    void logCircumstances();
    ItemList mergedItems(ItemList::Kind kind) const;
    void startPages();

    MainController& m_root;
    ProtocolState& m_protocol;
    PageDisplay& m_pages;
};
