#pragma once

#include "engine/document/ProtocolDocument.h"

/// The engine's group of the root's state: the open protocol and where its run stands.
struct ProtocolState {
    ProtocolDocument ProtokollXML;
    QString ProtokollDateiWork;
    QString ProtokollFileId;
    int InWorkIdd = 0;

    /// The current page and its type.
    Element PS;
    int PageTyp = 0;

    /// The entries of the last page of type 21, for the PDF module.
    QString SendToString;
};
