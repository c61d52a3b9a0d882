/*
 * Gathers state scattered over the controller and its parts into one flat table from name to
 * value. Fields listed by hand come first, then the controller's public fields, then the words in
 * the menu bar. Later entries replace earlier ones of the same name.
 */
#include "drive/RootFields.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "engine/navigation/Navigation.h"
#include "engine/pdf/OrderPdf.h"

// The result is a snapshot: changes made to the controller afterwards do not show in it, so a
// caller that waits for a value has to call again. The menu bar must exist by then, as it is read
// without a check.
QVariantHash rootFields(const MainController& root)
{
    const Identity& identity = root.identity;
    const Account& account = root.account;
    const ServerSettings& server = root.server;
    const SelectionState& selection = root.selection;
    const ProtocolState& protocol = root.protocol;
    // Names are plain keys, so the dot in "MenuBar.MenuWork" is part of the name and leads to no
    // nested table. Some entries are worked out on the spot: ProtokollAnzahl is the length of a
    // list, and PageDirection is given as its name.
    QVariantHash values{
        {"JumpStart", root.JumpStart},
        {"Online", root.Online},
        {"ShowUpdateNews", root.ShowUpdateNews},

        {"Instance", identity.Instance},
        {"AppBasis", identity.AppBasis()},
        {"AppSHO", identity.AppSHO()},
        {"MultiSwitchString", identity.MultiSwitchString},
        {"MultiSwitchUser", identity.MultiSwitchUser},

        {"AmfURL", account.AmfURL},
        {"PassUse", account.PassUse},
        {"PassReady", account.PassReady},

        {"Update", server.Update},
        {"UpdateUpl", server.UpdateUpl},
        {"MessageIdd", server.MessageIdd},
        {"Message", server.Message},
        {"UseAdressen", server.UseAdressen},
        {"UseLeererMieter", server.UseLeererMieter},

        {"NeuAlt", selection.NeuAlt},
        {"LeerMieter", selection.LeerMieter},
        {"SearchStringA", selection.SearchStringA},
        {"SearchStringP", selection.SearchStringP},
        {"SearchStringI", selection.SearchStringI},
        {"DefaultRBGroup1Value", selection.DefaultRBGroup1Value},

        {"ProtokollId", protocol.ProtokollId},
        {"InWorkIdd", protocol.InWorkIdd},
        {"CreatePdf", protocol.CreatePdf},
        {"ResKitEnabled", protocol.ResKitEnabled},
        {"PageTyp", protocol.PageTyp},

        {"PageIndex", protocol.position.PageIndex},
        {"PageIndexOld", protocol.position.PageIndexOld},
        {"PageCount", protocol.ProtokollXML.PageCount()},
        {"PageDirection", navigation::nameOf(protocol.position.PageDirection)},
        {"PageChapterActiv", protocol.position.PageChapterActiv},
        {"PageReturnTo", protocol.position.PageReturnTo},
        {"GotoTarget", protocol.position.Goto.GotoTarget},
        {"ProtokollProcessing", protocol.ProtokollProcessing},

        {"ProtokollAnzahl", selection.Protokolle.size()},
        {"StringTable", root.landlord.StringTable},
        {"MenuBar.MenuWork", root.MenuBar->MenuWork},
    };
    // Inserting a whole hash overwrites existing keys, so a public field wins over an entry above
    // with the same name.
    values.insert(publicFields(root).toVariantHash());
    // Each slot adds its current word under a composed key: a slot named X is found as
    // "MenuBar.XRet".
    for (const MenuSlot* slot : root.MenuBar->slotsFromLeft())
        values.insert("MenuBar." + slot->name() + "Ret", slot->word());
    return values;
}
