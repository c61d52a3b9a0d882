#include "platform/files/Files.h"
#include "support/ProtocolStand.h"
#include "support/Testing.h"

using documents::templateText;

namespace {

/// A page with one text field and every word that leaves it.
QString textPage(const QString& id, const QString& more = {}, const QList<Command>& commands = {})
{
    return documents::page(QString("PageId=%1 & Titel=%1 & Typ=12 & Show=true & But1=BACK & "
                                   "But2=CHAPTERMENU & But3=BREAK & But4=NEXT & But2A=ENDE & "
                                   "But2B=SAVE & ")
                                   .arg(id)
                               + more,
                           commands);
}

} // namespace

TEST(PageRun, PagesAreFilledReadBackAndSavedAndTheirCommandsRun)
{
    ProtocolStand stand;
    stand.start(templateText({
        textPage("a", "",
                 {{"SET", "", "", "", "t", "", "Kept", "TXTValue"},
                  {.Typ = "SETDB", .TargetVar = "per_name1", .TargetValue = "|a:TXTValue|"},
                  {.Typ = "SETDB", .TargetVar = "Idd=0; --"},
                  {"SETX", "", "", "", "b", "", "Show", "false"}}),
        documents::page("PageId=t & Typ=0",
                        {{"SETSEN", "", "", "", "b", "", "TXTValue", "|Kept|!"}}),
        textPage("b"),
        documents::page("Typ=150 & Titel=Unbekannt & But1=BACK & But4=ANDERS"),
    }));
    stand.run(R"(
        expect Pages.TitelText a
        tap PTY.TXT
        type O'Neil <&>
        menu NEXT
        expect PTY.TXT O'Neil <&>!
        expect Logo.BalkenStep.width 333
        menu NEXT
        menu ANDERS
        expect Pages.TitelText Unbekannt
        menu BACK
        expect step PageReady
        expect Pages.TitelText b)");
    EXPECT_EQ(stand.saved().GetValue("b", "TXTValue"), "O'Neil <&>!");
    EXPECT_NE(stand.saved().GetValue("GEN", "UhrzeitClose"), "");
    EXPECT_EQ(stand.root().DBConnect.inWork().first().PER_NAME1, "O'Neil <&>");
}
