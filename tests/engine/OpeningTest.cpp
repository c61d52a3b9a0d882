/*
 * Starts protocols from templates on a test stand and checks what the opening leaves behind: the
 * document, the work files, the row in the list and the step that the program stands at. Most
 * cases start a protocol, change something around it, such as a file, the key or the selection,
 * and open it again with reopen. Refused openings are followed up to the dialog and the step after
 * it, because a failed start must neither leave a half-made protocol nor alter a work file that is
 * already there.
 */
#include "platform/SignedModule.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"
#include "support/ProtocolStand.h"
#include "support/Testing.h"

using documents::templateText;
using documents::textPage;

TEST(Opening, ANewProtocolHasItsFilesItsRowAndItsStamps)
{
    ProtocolStand stand;
    stand.clock.setNow({{2026, 12, 16}, {14, 5, 9}});
    SelectionState& selection = stand.root().selection;
    // PER_ORT gets no column here, so its placeholder in the template becomes empty text.
    selection.columns = ColumnMap::parse("PER_NAME1|-|1");
    // The & separates fields in a page line and braces mark placeholders, so this name shows that
    // a filled-in value is not read again as either.
    selection.Mieter = {"7", "Meier & {Söhne}"};
    const QString updates =
        documents::commandList({{"SET", "", "", "", "a", "", "Tenant", "PER_NAME1"},
                                {"SETGEN", "", "", "", "a", "", "Week", "WochenNr"}});
    stand.start(templateText({textPage("a", "TXTValue={PER_NAME1}{PER_ORT}")},
                             "<todo><createpdf>false</createpdf></todo><ScriptsUpdate>" + updates
                                 + "</ScriptsUpdate>"));

    EXPECT_EQ(stand.value("PTY.TXT"), "Meier & {Söhne}");
    EXPECT_EQ(stand.saved().GetValue("a", "Week"), "51");
    EXPECT_FALSE(stand.protocol().CreatePdf);
    EXPECT_FALSE(stand.root().Loading->isRunning());
    // The id ends in the clock's hour, minute, second, day, month and year without separators,
    // which is why the clock is set before the start.
    const QString id = "probe_17_14050916122026";
    EXPECT_EQ(files::entries(stand.root().folders().work()),
              (QStringList{id, id + ".log", id + ".tmp", id + ".xml"}));
    EXPECT_EQ(
        stand.root().DBConnect.inWork(),
        (QList<InWorkRow>{{stand.protocol().InWorkIdd, "Probe", "1.0", "probe.xml", id + ".xml", "",
                           "Meier & {Söhne}", "", "", "", "16.12.2026", id}}));

    // Opened again from the list, it does not see whoever was tapped in the meantime.
    selection.Mieter = {"8", "Schulz"};
    stand.root().steps.jumpAndHold("StartProtokoll");
    stand.settle();
    EXPECT_EQ(stand.saved().GetValue("a", "Tenant"), "Meier & {Söhne}");
}

TEST(Opening, ANewProtocolIsWhatItsFileWouldGive)
{
    const auto block = [](const QString& name, const Command& command) {
        return QString("<%1>%2</%1>").arg(name, documents::commandList({command}));
    };
    ProtocolStand stand;
    // The character references go in after the template is built, since an & inside the page line
    // would separate fields. Both values must lose their outer blanks before the update commands
    // run: |None| is empty and leaves " late", and the second command finds the page just by the
    // category "late".
    stand.start(templateText(
                    {textPage("a", "Blank=_x_")},
                    block("Scripts", {"SETGENSEN", "", "", "", "a", "", "Category", "|None| late"})
                        + block("ScriptsUpdate", {"SETGENSEN", "", "", "", "", "late", "R", "hit"}))
                    .replace("_x_", "&#32;x&#10;"));
    EXPECT_EQ(stand.protocol().PS.text("Blank"), "x");
    EXPECT_EQ(stand.protocol().PS.text("R"), "hit");
}

TEST(Opening, AFaultyTemplateCreatesNothing)
{
    ProtocolStand stand;
    const QString step = stand.value("step");
    // The first text lacks its last character, and the second is a bare list of pages under
    // another root.
    for (const QByteArray& text :
         {templateText({textPage("a")}).chopped(1),
          QByteArray("<P><Pages>" + textPage("a").toUtf8() + "</Pages></P>")}) {
        stand.start(text);
        stand.run("expect dialog ProtokollFehler\nexpect Loading Stop\ntap AlertSystem.ButOkay");
        EXPECT_EQ(stand.value("step"), step);
    }
    // With the database closed even a sound template is refused, and this attempt too may leave
    // nothing but a log.
    stand.root().DBConnect.close();
    stand.start(templateText({textPage("a")}));
    EXPECT_EQ(stand.value("dialog"), "ProtokollFehler");
    for (const QString& name : files::entries(stand.root().folders().work()))
        EXPECT_TRUE(name.endsWith(".log")) << name;
}

TEST(Opening, ADamagedWorkFileStaysUntouched)
{
    ProtocolStand stand;
    stand.start(templateText({textPage("a")}));
    const QByteArray sound = stand.saved().serialise();
    const auto expectRefusal = [&](const QString& selectionStep) {
        stand.reopen();
        stand.run("expect dialog ProtokollFehler\ntap AlertSystem.ButOkay\nwait idle");
        EXPECT_EQ(stand.value("step"), selectionStep);
    };

    // A work file cut to 200 bytes must be kept byte for byte. Opening it leads back to NeuAlt,
    // whereas a missing file leads to Adresse and is not created anew.
    const QByteArray damaged = sound.first(200);
    files::replace(stand.workFile(), damaged);
    expectRefusal("NeuAlt");
    EXPECT_EQ(files::read(stand.workFile()), damaged);
    files::remove(stand.workFile());
    expectRefusal("Adresse");
    EXPECT_FALSE(files::exists(stand.workFile()));
}

TEST(Opening, CommandsNeitherPointAProtocolAtOtherFilesNorShutItOut)
{
    for (const QString names : {"other.xml|other", "|", "../x.xml|../x"}) {
        ProtocolStand stand;
        const QString other = stand.root().folders().work() + "/other.xml";
        files::replace(other, "another protocol");
        // The table has the single row k, whose two cells go to the two GEN variables:
        // "other.xml|other" writes other.xml and other, and "|" empties both.
        const Command rename{
            "ARRAYIN", "k|" + names, "", "k", "GEN|GEN", "", "ProtokollDateiWork|ProtokollFileId"};
        stand.start(templateText({textPage("a", "", {rename})}));
        // The id is read before BACK runs the command, so that it can be compared after the
        // reopening.
        const QString id = stand.protocol().ProtokollFileId;
        stand.run("menu BACK");
        // Without this check the rest would also pass if the command had written nothing.
        ASSERT_EQ(stand.saved().GetValue("GEN", "ProtokollFileId"), names.section('|', 1)) << names;

        stand.reopen();
        EXPECT_EQ(stand.value("step"), "PageReady") << names;
        EXPECT_EQ(stand.protocol().ProtokollFileId, id);
        // Discarding must remove the protocol's own work file and leave the one that the document
        // now names.
        stand.run("menu ENDE\ntap AlertSystem.ButJa");
        EXPECT_EQ(files::read(other), "another protocol");
        EXPECT_FALSE(files::exists(stand.workFile()));
    }
}

TEST(Opening, JumpsFindThePageIdsThatTheUpdateCommandsWrite)
{
    ProtocolStand stand;
    // The update command gives page c the id that the jump on page a aims at. The title stays c,
    // which tells that b was passed over.
    stand.start(templateText(
        {textPage("a", "", {{.Typ = "GOTOFW", .TargetValue = "renamed"}}), textPage("b"),
         textPage("c")},
        "<ScriptsUpdate>"
            + documents::commandList({{"SETGENSEN", "", "", "", "c", "", "PageId", "renamed"}})
            + "</ScriptsUpdate>"));
    stand.run("menu NEXT\nwait step PageReady");
    EXPECT_EQ(stand.protocol().PS.text("Titel"), "c");
}

TEST(Opening, TheProtocolRunsWithItsKitOrWithoutOneThatFailsTheCheck)
{
    const auto keys = signedModule::makeKeyPair();
    ProtocolStand stand;
    // The kit is signed before the matching public key is in the settings, so the first start
    // refuses it and runs without it. The reopening finds the same file accepted.
    files::replace(stand.root().folders().resourceKit(PlainName("probe")),
                   signedModule::sign(archive::pack({{"Plan.gif", "clip"}}), keys.secretKey));
    stand.start(templateText({textPage("a")}));
    stand.run("wait step PageReady\nexpect Loading Stop");
    EXPECT_FALSE(stand.protocol().ResKitEnabled);

    stand.settings.ModuleKey = keys.publicKey;
    stand.reopen();
    stand.run("wait step PageReady");
    EXPECT_TRUE(stand.protocol().ResKitEnabled);
    // The entry Plan.gif is asked for without its ending.
    EXPECT_EQ(stand.protocol().ResKit.GetResKitMovieclip("Plan"), "clip");
}
