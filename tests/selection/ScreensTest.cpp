/*
 * Drives the app through `Tablet` scripts, one command to a line, and checks the address list, the
 * form for a new address, the templates and the protocols in work. A script sets up the server,
 * taps or types, and compares shown values on the way; `launch` starts the app again, which shows
 * what was stored. What a script does not tell is read from `tablet.root()` or the work folder,
 * and `showsWhole` checks that a text is not cut.
 */
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "support/ShownText.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QInputMethodEvent>

#include <sys/inotify.h>

namespace {

struct Selection : testing::Test {
    // Puts a protocol in work on disk and into the database without using the app. For the name
    // "a" that is a.xml, a.tmp, a.log and a folder a with foto.jpg. `fileId` is separate so that a
    // row can disagree with its files.
    void addInWork(const QString& name, const QString& fileId, InWorkRow row = {})
    {
        const QString work = tablet.root().folders().work() + '/' + name;
        files::makeFolder(work);
        for (const char* suffix : {".xml", ".tmp", ".log", "/foto.jpg"})
            files::replace(work + suffix, "1");
        // A row without a protocol name is replaced as a whole, so other fields given with it are
        // lost.
        if (row.ProtokollName.isEmpty())
            row = {.ProtokollName = "Einzug", .ProtokollVersion = "2", .PER_NAME1 = name};
        row.ProtokollDateiWork = name + ".xml";
        row.ProtokollFileId = fileId;
        tablet.root().DBConnect.addInWork(row);
    }

    // Fills the five fields of the form, moving on with Tab, but does not save: the caller decides
    // what happens next.
    void enterAddress(const QString& name, const QString& street)
    {
        tablet.run(QString("tap NeueAdresse\ntap VornameTXT\ntype Anna\nkey Tab\ntype %1\nkey Tab\n"
                           "type %2\nkey Tab\ntype 04177\nkey Tab\ntype Leipzig")
                       .arg(name, street));
    }

    Tablet tablet;
};

} // namespace

TEST_F(Selection, PagesByArrowsStripAndScrollBar)
{
    // A hold of 499 makes one step, one of 563 four (1 to 5) and one of 60000 makes 1001 (5 to
    // 1006). In a drag, the moves 500 to 511 and 511 to 900 make a step each, but 900 to 905 none.
    // The position ends at 1190 of 1200, and the arrow cannot pass it. There a drag of 20 pixels
    // selects nothing, while one of 10 still counts as a tap.
    tablet.run(R"(
        server addresses 1200
        register
        tap ButLBUp
        expect LBPos 0
        hold ButLBDown 499
        expect LBPos 1
        hold ButLBDown 563
        expect LBPos 5
        # 999 repeats are the limit of one hold, not of all.
        hold ButLBDown 60000
        expect LBPos 1006
        hold ButLBUp 532
        expect LBPos 1003

        # A move takes one step however far it goes, and a drag selects nothing.
        drag 300,500 300,511 300,900 300,905
        expect LBPos 1005
        drag 300,500 300,489 300,499
        expect LBPos 1004
        expect step Adresse

        drag 744,600 744,1100
        expect LBPos 1190
        tap ButLBDown
        expect LBPos 1190
        drag 300,980 300,1000
        expect step Adresse
        drag 300,980 300,990
        expect step ProtokollAuswahl
    )");
    // The step alone would not tell which address the tap near the end of the list has chosen.
    EXPECT_EQ(tablet.root().selection.Mieter.first(), "2200");
}

TEST_F(Selection, SearchFollowsEveryInputAndOutlivesARestart)
{
    tablet.run("register\ntap SearchTXT\ntype xyzzy\nexpect LeerTXT.visible true\n"
               "expect ZeileA1.visible false\ntap ButSearchClean\nexpect ZeileA1.P1 Meier, Anna");

    // A soft keyboard sends no keys: it composes a word, and commits it later.
    QInputMethodEvent composing("MEIßN", {});
    // The list has to react to a word that is still being composed, in capitals and without its
    // last letters.
    QCoreApplication::sendEvent(tablet.app().window().focusObject(), &composing);
    tablet.run("expect ZeileA1.P1 Meißner, Jörg");
    QInputMethodEvent committing;
    // The point separates name and street: the second part matches "Am Kanal 4a".
    committing.setCommitString("Meißner.kanal");
    QCoreApplication::sendEvent(tablet.app().window().focusObject(), &committing);

    // RB3 shows own addresses, of which there are none yet. The filter chosen with RBBut2 and the
    // search text both have to survive `launch`. Holding this address opens no dialog, and holding
    // a template does not select it.
    tablet.run(R"(
        tap RB3
        expect LBMax 0
        tap RBBut2
        launch
        wait step Adresse
        expect SearchTXT Meißner.kanal
        expect RB2 true
        hold ZeileA1 600
        expect dialog Aus
        menu RELOAD
        menu MENU
        expect dialog MAINMENU
        tap AlertSystem.ButClose
        tap ZeileA1
        expect MieterDaten Jörg  Meißner\nAm Kanal 4a\n04179 Leipzig
        hold ZeileP1 600
        expect step ProtokollAuswahl
        menu BACK
        expect MenuBar.But1.visible false
        tap ButLeer.LeereAdresse
        expect MieterDaten Leerer Datensatz!
    )");
}

// Two titles that differ only at their end, and a street too long for one line.
TEST_F(Selection, ARowTakesASecondLineRatherThanCutItsText)
{
    const QString title =
        "Wohnungsübergabe bei Auszug mit Zählerablesung und Schlüsselrückgabe – Haus %1";
    tablet.run("server notemplates");
    for (const char* house : {"Nord", "Süd"}) {
        const QString file = tablet.scratchPath(QString(house).replace("ü", "ue") + ".xml");
        // Both templates have the same content, so only the title tells their rows apart.
        files::replace(file, files::read(sourcePath("demo/templates/Uebergabe.xml")));
        tablet.run(QString("server template %1 %2").arg(file, title.arg(house)));
    }
    tablet.run("server addresses " + sourcePath("tests/fixtures/long-texts/addresses.csv")
               + "\nregister\nexpect ZeileA1.P2 Oberbürgermeister-Dr.-Erich-Zeigner-Allee 143, "
                 "Hinterhaus, Aufgang B");
    // Only the street needs two lines; name and place beside it stay on one.
    EXPECT_TRUE(showsWhole(tablet, "ZeileA1.P1", 1, 22, "ZeileA1"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileA1.P2", 2, 18, "ZeileA1"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileA1.P3", 1, 18, "ZeileA1"));

    // Cut at the end, both titles would read alike, and nobody could tell which row is which.
    tablet.run("tap ZeileA1\nwait step ProtokollAuswahl\nexpect ZeileP2.P1 " + title.arg("Süd"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileP1.P1", 2, 22, "ZeileP1"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileP2.P1", 2, 22, "ZeileP2"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileP2.P2", 1, 18, "ZeileP2"));
    tablet.run("tap ZeileP2\nwait step PageReady\nexpect ProtokollName " + title.arg("Süd"));
}

TEST_F(Selection, ALongRowTakesTheRoomThatTheOthersLeaveRatherThanShrink)
{
    tablet.registerDemo();
    addInWork("lang", "lang",
              {.ProtokollName = "Alle Seitentypen mit den langen Texten einer Hausverwaltung aus "
                                "Leipzig-Lindenau",
               .ProtokollVersion = "1",
               .PER_VORNAME = "Maximiliane-Henriette",
               .PER_NAME1 = "Schulze-Wittenberg von Hohenstein-Lüdenscheid",
               .PER_STRASSE = "Bürgermeister-Dr.-Schönfelder-Straße 127a, Hinterhaus, Aufgang B",
               .PER_ORT = "Leipzig-Lindenau-Altlindenau",
               .Datum = "05.01.2026 09:07:00"});
    addInWork("kurz", "kurz");
    // Protocols in work make the app start with the step NeuAlt. In the list, the long title takes
    // three lines and the other long texts two, while the short row below stays at one.
    tablet.run("launch\nwait step NeuAlt\ntap ButAltesProtokoll\nexpect ZeileI2.P21 kurz");
    EXPECT_TRUE(showsWhole(tablet, "ZeileI1.P1", 3, 22, "ZeileI1"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileI1.P21", 2, 22, "ZeileI1"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileI1.P22", 2, 18, "ZeileI1"));
    EXPECT_TRUE(showsWhole(tablet, "ZeileI2.P1", 1, 22, "ZeileI2"));
    // A touch goes to the row under the finger, whatever the heights.
    tablet.run("hold ZeileI2 500\ntap AlertSystem.ButJa\nexpect ZeileI2.visible false");
    // The long row is still there, so the hold hit the short one, although the tall row above had
    // pushed it down.
    EXPECT_EQ(tablet.value("ZeileI1.P21"), "Schulze-Wittenberg von Hohenstein-Lüdenscheid, "
                                           "Maximiliane-Henriette");
}

// A place longer than its share of the row wraps within that share, in the address list and the
// list of protocols in work alike. Each size shows the lists for the first time.
struct SelectionAtSize : Selection, testing::WithParamInterface<const char*> {
};

TEST_P(SelectionAtSize, APlaceLongerThanItsShareOfTheRowWrapsInIt)
{
    const QString place = "Sankt Peter-Ording-Böhl-Süderhöft bei Tating an der Nordsee";
    tablet.run(QString("resize %1\nserver addresses %2\nregister\nexpect ZeileA5.P3 %3")
                   .arg(GetParam(), sourcePath("tests/fixtures/long-texts/addresses.csv"), place));
    EXPECT_TRUE(showsWhole(tablet, "ZeileA5.P3", 2, 18, "ZeileA5"));

    // The same place now comes from a protocol in the database instead of the address list.
    addInWork("ohm", "ohm",
              {.ProtokollName = "Einzug",
               .ProtokollVersion = "2",
               .PER_VORNAME = "Jan",
               .PER_NAME1 = "Ohm",
               .PER_STRASSE = "Am Lindenhof 4",
               .PER_ORT = place});
    tablet.run(QString("launch\nresize %1\nwait step NeuAlt\ntap ButAltesProtokoll\n"
                       "expect ZeileI1.P23 %2")
                   .arg(GetParam(), place));
    EXPECT_TRUE(showsWhole(tablet, "ZeileI1.P23", 2, 18, "ZeileI1"));
}

INSTANTIATE_TEST_SUITE_P(Window, SelectionAtSize, testing::Values("800 1232", "1280 800"));

TEST_F(Selection, WithoutAnAddressListTheTemplatesComeFirst)
{
    // Without addresses the empty record is taken at once, and BACK has no earlier step to return
    // to.
    tablet.run(R"(
        register
        server set LoadPreBasic AttrUseAdressen 1
        launch
        wait step ProtokollAuswahl
        expect MieterDaten Leerer Datensatz!
        menu BACK
        expect step ProtokollAuswahl
    )");
}

TEST_F(Selection, AnEmptyAddressListIsNotBlamedOnTheSearch)
{
    const QString table = tablet.scratchPath("addresses.csv");
    // A heading without records: the table is there but holds no address.
    files::replace(table, "ID;PER_VORNAME;PER_NAME1;PER_STRASSE\n");
    tablet.run("server addresses " + table);
    // Typing a search must not change the message while the list itself is empty, since clearing
    // the search would not help. Once three addresses are loaded, the stored xyzzy hides them, and
    // only then does the message point to search and filter.
    tablet.run(R"(
        register
        expect LeerTXT.visible true
        expect LeerTXT Auf dem Tablet liegen keine Adressen.\nMit „Neue Adresse“ legen Sie eine an.
        tap SearchTXT
        type xyzzy
        expect LeerTXT Auf dem Tablet liegen keine Adressen.\nMit „Neue Adresse“ legen Sie eine an.
        server addresses 3
        date 02.01.2030 09:00:00
        launch
        wait step Adresse
        expect LeerTXT Keine Adresse gefunden.\nPrüfen Sie die Suche und den Filter.
    )");
}

TEST_F(Selection, AnOwnAddressIsFoundAfterSavingAndOnlyItIsDeleted)
{
    const QString table = tablet.scratchPath("addresses.csv");
    // The second record ends after its id, so its row shows an empty street: `expect ZeileA2.P2`
    // below has no value for that reason.
    files::replace(table, "ID;PER_VORNAME;PER_NAME1;PER_STRASSE\n1;Otto;O'Neill;Hauptstr. 5\n2");
    tablet.run("server addresses " + table + "\nregister\nexpect ZeileA2.P2");
    tablet.run("tap NeueAdresse\ntap VornameTXT\ntype Ute\nmenu SAVE\nexpect dialog DatenFehlen\n"
               "tap AlertSystem.ButOkay\nexpect VornameTXT Ute\nmenu BACK");
    // The landlord's id 1 is below 1000 and equals the own address's: only the own one is "Eigene".
    enterAddress("Dr. O'Neill", "Hauptstr. 5");
    // Saving switches to the own addresses and searches for the new one, leaving out "Dr. "
    // because a point separates name and street. The landlord's O'Neill matches that text too, so
    // LBMax is 1 under RB3 but 2 under RB1. Holding his row opens no dialog; holding the own one
    // asks first, and ButNein keeps it.
    tablet.run(R"(
        menu SAVE
        wait step Adresse
        expect RB3 true
        expect SearchTXT O'Neill.Hauptstr. 5
        expect LBMax 1
        expect ZeileA1.P1 Dr. O'Neill, Anna
        tap RB1
        expect ZeileA2.P1 Dr. O'Neill, Anna
        hold ZeileA1 500
        expect dialog Aus
        hold ZeileA2 500
        tap AlertSystem.ButNein
        expect LBMax 2
        hold ZeileA2 500
        tap AlertSystem.ButJa
        expect LBMax 1
        expect ZeileA1.P1 O'Neill, Otto
    )");
    // The list could merely hide the row; the table must have lost it too.
    EXPECT_TRUE(tablet.root().DBConnect.ownAddresses().isEmpty());
}

TEST_F(Selection, TheNoticeOfMissingFieldsNamesThem)
{
    tablet.registerDemo();
    // Two of the five fields are filled, so the notice lists the other three, in the order of the
    // form.
    tablet.run(R"(
        tap NeueAdresse
        tap VornameTXT
        type Ute
        tap PLZTXT
        type 04179
        menu SAVE
        expect dialog DatenFehlen
        expect AlertSystem.TXT Bitte füllen Sie noch diese Felder aus:\n• Nachname\n• Straße und Hausnummer\n• Ort
        tap AlertSystem.ButOkay
        expect PLZTXT 04179
    )");
}

TEST_F(Selection, AFailedInsertSaysSoAndKeepsWhatWasTyped)
{
    tablet.registerDemo();
    enterAddress("Meier", "Ring 1");
    // With the database closed the insert has to fail. The app must then stop its loading display
    // and leave the form as it was.
    tablet.root().DBConnect.close();
    tablet.run(R"(
        menu SAVE
        expect dialog ProtokollFehler
        expect Loading Stop
        tap AlertSystem.ButOkay
        expect StrasseTXT Ring 1
    )");
}

TEST_F(Selection, DeletingAProtocolTakesItsOwnFilesWhateverItsRowSaysAndNoOthers)
{
    tablet.registerDemo();
    // A path built from these file ids would go wrong: "" leads to the work folder itself, ".." to
    // its parent, and the "e" of row d to another protocol. `ProtokollDateiWork` is what names the
    // right files in all five rows.
    addInWork("a", "a");
    addInWork("b", "");
    addInWork("c", "..");
    addInWork("d", "e");
    addInWork("e", "e");
    tablet.run(R"(
        launch
        wait step NeuAlt
        tap ButNeuesProtokoll
        menu BACK
        tap ButAltesProtokoll
        expect ZeileI1.P1 Einzug (Version 2)
        expect ZeileI1.P21 a
        hold ZeileI1 500
        tap AlertSystem.ButNein
    )");
    // The rows below move up after each deletion, so the same script removes a, b, c and d in
    // turn.
    const QString deleteFirst = "hold ZeileI1 500\ntap AlertSystem.ButJa\n";
    tablet.run(deleteFirst.repeated(4));
    EXPECT_EQ(files::entries(tablet.root().folders().work()).join(' '), "e e.log e.tmp e.xml");

    // With the last protocol gone there is nothing left to choose, so the app shows the addresses
    // and `NeuAlt` goes back to 0.
    tablet.run(deleteFirst + "expect step Adresse\nexpect MenuBar.But1.visible false");
    EXPECT_TRUE(tablet.root().DBConnect.inWork().isEmpty());
    EXPECT_EQ(tablet.root().LocalMemory().text("NeuAlt"), "0");
}

TEST_F(Selection, DeletingAProtocolTakesItsWorkFileFirstSoThatAnInterruptionLeavesNothingUnlisted)
{
    tablet.registerDemo();
    addInWork("a", "a");
    tablet.run("launch\nwait step NeuAlt\ntap ButAltesProtokoll");
    QFile changes;
    // Non-blocking, so that a read without any event returns at once instead of hanging the test.
    ASSERT_TRUE(
        changes.open(inotify_init1(IN_NONBLOCK), QIODevice::ReadOnly, QFile::AutoCloseHandle));
    const Folders folders = tablet.root().folders();
    // Both folders share one descriptor, whose queue keeps the order of events across them. The
    // watches start after the setup, whose own writes would otherwise come first.
    inotify_add_watch(changes.handle(), QFile::encodeName(folders.work()), IN_DELETE);
    inotify_add_watch(changes.handle(), QFile::encodeName(folders.database()),
                      IN_CREATE | IN_MODIFY);

    tablet.run("hold ZeileI1 500\ntap AlertSystem.ButJa");

    // The name follows the fixed header of an event and ends with a null byte, so only the first
    // event is compared. Had the row gone first, a name from the database folder would stand here;
    // had the photo folder, "a".
    EXPECT_STREQ(changes.read(4096).mid(sizeof(inotify_event)), "a.xml");
    EXPECT_TRUE(tablet.root().DBConnect.inWork().isEmpty());
}
