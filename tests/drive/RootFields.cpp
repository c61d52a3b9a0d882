#include "drive/RootFields.h"

#include "core/MainController.h"
#include "core/data/Fields.h"
#include "engine/ProtocolState.h"
#include "engine/navigation/Navigation.h"

QVariantHash rootFields(const MainController& root)
{
    const Identity& identity = root.identity;
    const Account& account = root.account;
    const ServerSettings& server = root.server;
    const SelectionState& selection = root.selection;
    const ProtocolState& protocol = root.protocol;
    QVariantHash values{
        {"JumpStart", root.JumpStart},
        {"Online", root.Online},
        {"ShowUpdateNews", root.ShowUpdateNews},

        {"Version", identity.Version},
        {"AppTitel", identity.AppTitel},
        {"Instance", identity.Instance},
        {"AppBasis", identity.AppBasis()},
        {"AppBasisPath", identity.AppBasisPath()},
        {"AppSHO", identity.AppSHO()},
        {"MultiSwitchString", identity.MultiSwitchString},
        {"MultiSwitchUser", identity.MultiSwitchUser},

        {"VermieterIdd", account.VermieterIdd},
        {"VermieterIddName", account.VermieterIddName},
        {"TabIdd", account.TabIdd},
        {"AmfURL", account.AmfURL},
        {"MacAdr", account.MacAdr},
        {"UserVorname", account.UserVorname},
        {"UserNachname", account.UserNachname},
        {"UserEmail", account.UserEmail},
        {"UserTelefon", account.UserTelefon},
        {"UserSex", account.UserSex},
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
        {"ProtokollName", protocol.ProtokollName},
        {"ProtokollVersion", protocol.ProtokollVersion},
        {"ProtokollDatum", protocol.ProtokollDatum},
        {"ProtokollDatei", protocol.ProtokollDatei},
        {"ProtokollDateiId", protocol.ProtokollDateiId},
        {"ProtokollDateiWork", protocol.ProtokollDateiWork},
        {"ProtokollFileId", protocol.ProtokollFileId},
        {"PDFFileName", protocol.PDFFileName},
        {"InWorkIdd", protocol.InWorkIdd},
        {"Datum", protocol.Datum},
        {"Uhrzeit", protocol.Uhrzeit},
        {"CreatePdf", protocol.CreatePdf},
        {"ResKitEnabled", protocol.ResKitEnabled},
        {"SendToString", protocol.SendToString},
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
    for (const auto& [name, member] : fields::landlord)
        values.insert(QString("Vermieter") + name, root.landlord.*member);
    for (const MenuSlot* slot : root.MenuBar->slotsFromLeft())
        values.insert("MenuBar." + slot->name() + "Ret", slot->word());
    return values;
}
