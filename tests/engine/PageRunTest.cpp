/*
 * Plays whole protocol runs through the user interface: scripts tap, type and press menu buttons,
 * then the tests compare the page shown, the dialog, the saved document, the log and the row in
 * the database. On leaving a page its input is read back, its commands run, and the run looks for
 * the next page with a view. The stand keeps files and database at hand, so that the tests can
 * take the work folder away, close the database or open the protocol again between two scripts.
 */
#include "platform/files/Files.h"
#include "support/ProtocolStand.h"
#include "support/Testing.h"
#include "ui/widgets/Button.h"

using documents::templateText;
using documents::textPage;

TEST(PageRun, PagesAreFilledReadBackAndSavedAndTheirCommandsRun)
{
    ProtocolStand stand;
    // The column name "Idd=0; --" is refused and ends the commands of page a, so the SETX after it
    // does not run and b can still be shown. The name per_name1 in small letters is accepted.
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
    // The typed text holds characters with a meaning in SQL and in XML and must come through the
    // row, the file and the next page unchanged. The button ANDERS leaves the page as it is.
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

TEST(PageRun, DecliningAQuestionBringsBackTheSameViewEvenIfItHasHiddenItself)
{
    ProtocolStand stand;
    // Leaving page a hides both pages, so after a no there is no visible page left to go to.
    stand.start(templateText(
        {textPage("a", "", {{"SETX", "", "", "", "a~b", "", "Show", "false"}}), textPage("b")}));
    // The pointer becomes null when the view is deleted, so the check at the end proves that the
    // view itself was kept and not built again with the same content.
    const QPointer<View> view = stand.root().PTY;
    stand.run(R"(
        menu SAVE
        expect dialog PageSave
        tap AlertSystem.ButNein
        menu ENDE
        expect dialog PageEnd
        tap AlertSystem.ButNein
        menu BACK
        expect dialog Aus
        expect step PageReady
        expect Pages.visible true)");
    EXPECT_TRUE(view);
}

TEST(PageRun, BackLastStepsBackOverHiddenPagesAndKeepsWhatWasTyped)
{
    ProtocolStand stand;
    // The hidden page h lies between a and b, so BACKLAST has to pass it, and the text typed on b
    // must be stored although the page is left backwards.
    stand.start(templateText(
        {textPage("a"), documents::page("PageId=h & Titel=h & Typ=12 & Show=false"),
         documents::page("PageId=b & Titel=b & Typ=12 & Show=true & But1=BACKLAST & But4=NEXT")}));
    stand.run(R"(
        menu NEXT
        expect Pages.TitelText b
        tap PTY.TXT
        type zurück
        menu BACKLAST
        expect Pages.TitelText a
        menu NEXT
        expect PTY.TXT zurück)");
}

TEST(PageRun, NoWayOutLeadsOverAnUnwrittenDocument)
{
    ProtocolStand stand;
    // The last page has no view, so NEXT on b leads to the finish and is one of the ways out.
    stand.start(templateText({textPage("a"), textPage("b"), documents::page("Typ=0")}));
    stand.waitForBackground();
    const QString work = stand.root().folders().work();
    // Without its folder the work file cannot be written. If the rename failed, the refusals
    // expected below would not come, hence the assertion.
    ASSERT_TRUE(QDir().rename(work, work + "-away"));
    stand.run("menu NEXT\nwait idle\nexpect dialog Aus\ntap PTY.TXT\ntype bleibt");

    // These ways must all end in the notice and then on the same page with the typed text, so the
    // next one starts from the same state.
    for (const QString wayOut :
         {"key Back\ntap AlertSystem.ButJa", "menu BREAK", "menu NEXT",
          "menu SAVE\ntap AlertSystem.ButJa",
          "menu CHAPTERMENU\ntap AlertSystem.ButBeenden\ntap AlertSystem.AlertSystem2.ButJa"}) {
        stand.run(wayOut + R"(
            expect dialog ProtokollFehler
            tap AlertSystem.ButOkay
            expect step PageReady
            expect Pages.visible true
            expect PTY.TXT bleibt)");
    }

    // A refusal inside the end question must bring back that question and not the page behind it.
    stand.run(R"(
        menu ENDE
        key Back
        tap AlertSystem.ButJa
        expect dialog ProtokollFehler
        tap AlertSystem.ButOkay
        expect dialog PageEnd)");

    ASSERT_TRUE(QDir().rename(work + "-away", work));
    // With the folder back in place the same leaving succeeds, and the text that was held through
    // the refusals reaches the file.
    stand.run("key Back\ntap AlertSystem.ButJa\nwait exit");
    EXPECT_EQ(stand.saved().GetValue("b", "TXTValue"), "bleibt");
}

TEST(PageRun, TheLogTellsEveryStepInItsOrder)
{
    ProtocolStand stand;
    stand.start(templateText({
        textPage("a", "", {{.Typ = "GOTOFW", .TargetValue = "b"}}),
        textPage("passed over"),
        textPage("b", "Chapter=B", {{"SETX", "", "", "", "c", "", "Show", "false"}}),
        textPage("c", "Chapter=C"),
    }));
    // This is a reference to the live log, so emptying it below also empties it for the program,
    // and the next reading holds just the newer lines.
    QStringList& log = stand.root().LOG.LOGMem;
    const auto taken = [&] {
        // Of the lines that report a value, one stands for its kind.
        static const QRegularExpression report("^(Data-IN-|Data-|VM-|Capa-|Geo-|Mem-).*");
        QStringList lines = std::exchange(log, {}).replaceInStrings(report, "\\1");
        // Equal neighbours are reduced to one line, while a repeat further on stays, so the order
        // of the steps is still compared.
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        return lines.join("; ");
    };
    // This line has to be read before the log is emptied for the first time.
    EXPECT_EQ(log.value(1), "Data-IN-ProtokollName : Probe");
    EXPECT_EQ(taken(),
              "Data-IN-; file preparation done; pre-commands done; work files done; db entry done; "
              "start protocol done; file loaded from original done; file updates done; "
              "file pre-command updates done; file save updates done; VM-; Data-; Capa-; Geo-; "
              "Mem-; chaters / page created; local database done; local database EXT done; "
              "res kit done; run - forward / PI: -1 / GT: 0; run - PT: 12; "
              "run - page setup complete");

    stand.run("menu NEXT");
    // GT: 2 is the jump from page 0 to b, past the page with index 1.
    EXPECT_EQ(taken(),
              "run - page navi: NEXT; run - page cmds done; run - forward / PI: 0 / GT: 2; "
              "run - PT: 12; run - page setup complete");

    // The chosen page is hidden on the way, and nothing follows it.
    stand.run("menu CHAPTERMENU\ntap AlertSystem.SlideContainer.SlideButton2");
    // The comparison stops where saving begins. The chapter jump looks at index 3 after c was
    // hidden, which is past the last page.
    EXPECT_EQ(taken().section("; save started", 0, 0),
              "run - page navi: CHAPTERMENU; run - app menue: CHAPTER1; run - page cmds done; "
              "run - skipchapterforward / PI: 2 / GT: -1; run - forward / PI: 3 / GT: -1");
}

TEST(PageRun, ARowThatCannotBeWrittenDropsNoCommand)
{
    ProtocolStand stand;
    stand.start(templateText({textPage("a", "",
                                       {{.Typ = "SETDB", .TargetVar = "PER_ORT"},
                                        {"SETX", "", "", "", "b", "", "TXTValue", "gesetzt"}}),
                              textPage("b")}));
    // A closed database must not stop the commands: the SETX after the SETDB still fills page b. A
    // refused column name, in contrast, ends them.
    stand.root().DBConnect.close();
    stand.run("menu NEXT\nexpect PTY.TXT gesetzt");
}

TEST(PageRun, TheItemStoreIsNeverOlderThanTheWorkFile)
{
    ProtocolStand stand;
    stand.start(templateText(
        {textPage("a"), textPage("b")},
        "<LocalDatabase><ITEMS><ITEM><LDBT>Stuhl</LDBT></ITEM></ITEMS></LocalDatabase>"));
    stand.protocol().items(false).setCount(0, 4711);
    // Without letting time pass, which would have the store saved by itself.
    stand.run("menu NEXT");
    // The flush brings the pending save of the work file to its end, and the item store has to
    // hold the count by then.
    stand.protocol().saver->flush();
    EXPECT_TRUE(files::read(stand.settings.Data + "/stores/probe.xml_.json").contains("4711"));
}

TEST(PageRun, DiscardingLeavesOnlyTheLog)
{
    ProtocolStand stand;
    stand.start(templateText({textPage("a")}));
    const Folders folders = stand.root().folders();
    // The name is taken while the protocol is still open, since it is needed after the discarding.
    const QString log = stand.protocol().ProtokollFileId + ".log";
    files::replace(stand.protocol().pictureFolder(folders) + "/photo.jpg", "x");
    // The program is launched once more to show that the discarded protocol does not come back at
    // the next start.
    stand.run(
        "menu ENDE\ntap AlertSystem.ButJa\nwait step AdminSetup\nlaunch\nwait step AdminSetup");
    EXPECT_EQ(files::entries(folders.work()), QStringList{log});
    EXPECT_TRUE(stand.root().DBConnect.inWork().isEmpty());
}

TEST(PageRun, PagesWithoutAViewEndOnAPageOrInANotice)
{
    // BACK from page a passes 3000 pages without a view, finds none and has to return to a with
    // its text.
    QStringList pages(3000, documents::page("Typ=0"));
    ProtocolStand stand;
    stand.start(templateText(pages << textPage("a")));
    stand.run("tap PTY.TXT\ntype da\nmenu BACK\nexpect step PageReady\nexpect PTY.TXT da");

    // This single page has no view and jumps to itself, so the run must notice that it is going
    // round in circles and give up with the notice.
    stand.start(
        templateText({documents::page("PageId=t", {{.Typ = "GOTOFW", .TargetValue = "t"}})}));
    stand.run("expect dialog ProtokollFehler\ntap AlertSystem.ButOkay\nexpect step NeuAlt");
}

namespace {

/// Pages titled 1 to `count`, each of which opens its own chapter.
QByteArray roomsTemplate(int count)
{
    QStringList pages;
    for (int n = 1; n <= count; ++n)
        pages += textPage(QString::number(n), QString("Chapter=Raum %1").arg(n));
    return templateText(pages);
}

} // namespace

// Wherever the run has come to the page of the last jump, a return would only show it again.
TEST(PageRun, TheChapterMenuOffersNoReturnOnThePageItWouldReturnTo)
{
    ProtocolStand stand;
    stand.start(roomsTemplate(4));
    // The title is checked first, so that a wrong page is not taken for a wrong button. ButFertig
    // closes the menu without a move, which lets the next step start from the same page.
    const auto offered = [&](const QString& title) {
        stand.run("expect Pages.TitelText " + title + "\nmenu CHAPTERMENU");
        const bool shown = stand.value("AlertSystem.ButBack.visible") == "true";
        stand.run("tap AlertSystem.ButFertig");
        return shown;
    };
    // The jump to the chapter that this page opens stays on it.
    stand.run("menu CHAPTERMENU\ntap AlertSystem.SlideContainer.SlideButton1");
    EXPECT_FALSE(offered("1"));
    stand.run("menu CHAPTERMENU\ntap AlertSystem.SlideContainer.SlideButton3");
    // The jump from 1 to 3 makes page 1 the place to return to. The button is therefore offered on
    // 3 and 2 and missing on 1, whether that page is reached by the return or by BACK.
    EXPECT_TRUE(offered("3"));
    stand.run("menu CHAPTERMENU\ntap AlertSystem.ButBack");
    EXPECT_FALSE(offered("1"));
    stand.run("menu NEXT");
    EXPECT_TRUE(offered("2"));
    stand.run("menu BACK");
    EXPECT_FALSE(offered("1"));
}

TEST(PageRun, TheChapterMenuJumpsReturnsAndStartsAnew)
{
    ProtocolStand stand;
    stand.start(roomsTemplate(30));
    stand.run("menu CHAPTERMENU\nexpect AlertSystem.ButBack.visible false");
    // The button is not offered before a jump; were it pressed, the page would stay as it is.
    emit stand.root().find<Button>("AlertSystem.ButBack")->clicked();
    // Closing the menu, declining to leave and declining to start anew must all keep the place and
    // the return. Button 30 comes into reach by the drag, and the wait lets the list come to rest
    // before the tap. The return then leads to 7, the page on which the jump began, and is not
    // offered again there.
    stand.run(R"(
        expect dialog Aus
        expect Pages.TitelText 1
        tap PTY.TXT
        type gestern
        menu CHAPTERMENU
        expect AlertSystem.SlideContainer.SlideButton7.ButLabel Raum 7
        tap AlertSystem.SlideContainer.SlideButton7
        expect Pages.TitelText 7
        menu CHAPTERMENU
        tap AlertSystem.ButFertig
        expect dialog Aus
        expect step PageReady
        expect Pages.TitelText 7
        menu CHAPTERMENU
        expect AlertSystem.SlidePane.position 228
        key Back
        tap AlertSystem.ButNein
        tap AlertSystem.ButNeustart
        tap AlertSystem.AlertSystem2.ButNein
        drag 400,700 400,600 400,500 400,400
        wait 3000
        tap AlertSystem.SlideContainer.SlideButton30
        expect Pages.TitelText 30
        menu CHAPTERMENU
        tap AlertSystem.ButBack
        expect Pages.TitelText 7
        tap PTY.TXT
        type zuletzt
        menu CHAPTERMENU
        expect AlertSystem.ButBack.visible false
        tap AlertSystem.ButBeenden
        tap AlertSystem.AlertSystem2.ButJa
        wait exit)");

    stand.reopen();
    // The restart shows page 1 and drops what was typed since the reopening, on whichever page
    // that was.
    stand.run(R"(
        tap PTY.TXT
        type  und heute
        menu NEXT
        menu CHAPTERMENU
        tap AlertSystem.ButNeustart
        tap AlertSystem.AlertSystem2.ButJa
        expect dialog Aus
        expect PTY.TXT gestern)");
    // The texts from before the exit are still in the file, so starting anew goes back to the
    // first page but does not empty the protocol.
    EXPECT_EQ(stand.saved().GetValue("1", "TXTValue"), "gestern");
    EXPECT_EQ(stand.saved().GetValue("7", "TXTValue"), "zuletzt");
}
