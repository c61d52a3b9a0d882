#pragma once

#include "engine/commands/Tenant.h"
#include "engine/items/ItemList.h"
#include "engine/kit/ResourceKit.h"
#include "engine/navigation/PagePosition.h"
#include "engine/work/ProtocolIdentity.h"
#include "engine/work/WorkFileSaver.h"

/// What follows once the page has been left and its commands have run.
enum class Exit { None, Restart, Close, EndQuestion };

/// The engine's group of the root's state: the open protocol and where its run stands.
/// To open a protocol in work, set `ProtokollDateiWork` and `InWorkIdd` and enter "StartProtokoll".
struct ProtocolState : ProtocolIdentity {
    ProtocolDocument ProtokollXML;
    /// Set from the opening on. The page run flushes it before the finish, a restart or a close.
    std::unique_ptr<WorkFileSaver> saver;

    QString ProtokollId;
    int InWorkIdd = 0;
    /// When the protocol was opened.
    QString Datum;
    QString Uhrzeit;
    bool CreatePdf = true;

    /// A new protocol on its way to the opening, which need not read what was just written.
    std::optional<ProtocolDocument> created;
    /// The next opening goes back to the state of the one before.
    bool ProtokollUseTemp = false;
    /// Known only to the run that created the protocol.
    Tenant tenant;

    ItemList LocalDatabaseMemoryInt;
    ItemList LocalDatabaseMemoryIntEXT;
    ItemList& items(bool extended)
    {
        return extended ? LocalDatabaseMemoryIntEXT : LocalDatabaseMemoryInt;
    }

    ResourceKit ResKit;
    bool ResKitEnabled = false;

    PagePosition position;
    /// The current page and its type.
    Element PS;
    int PageTyp = 0;
    /// Leaving the page leads to a question or to the finish, not to another page.
    bool ProtokollProcessing = false;
    Exit SaveAndExit = Exit::None;

    /// The entries of the last page of type 21, for the PDF module.
    QString SendToString;
};
