/*
 * Takes a short protocol through its finish and checks what reaches the delivery folders: in the
 * ordinary case, after interruptions and failed writes, and with PDF modules that misbehave. The
 * tests call fillIn before the other helpers that use `folders` and `id`, since it sets them. The
 * finish goes on after its question is confirmed, so tests wait for the step Adresse, a dialog or
 * the exit before they look at files. After a failure, resume brings the same protocol back to its
 * last page for a second finish.
 */
#include "drive/Tablet.h"
#include "engine/finish/ProtocolDelivery.h"
#include "platform/files/Files.h"
#include "support/Documents.h"
#include "support/Testing.h"
#include "support/Tools.h"
#include "uploader/Uploader.h"

namespace {

/// A registered tablet on the last page of a protocol for Jörg Meißner, which is a PDF preview.
class Finishing : public testing::Test, public Tablet
{
protected:
    // `blocks` adds further template blocks beside the two pages, such as the one that sets
    // createpdf to false. The template is written and handed to the server before the tablet
    // registers.
    void fillIn(const QString& blocks = {})
    {
        files::replace(scratchPath("Probe.xml"),
                       documents::templateText(
                           {documents::page("Typ=4 & Titel=Absprache & Chapter=Küche & But4=NEXT"),
                            documents::page("Typ=112 & But1=BACK & But4=SAVE")},
                           blocks));
        run("server notemplates\nserver template " + scratchPath("Probe.xml") + " Abnahme");
        registerDemo();
        // The umlaut and the euro sign in the typed text let later checks see that both survive in
        // the XML and in the PDF.
        run(R"(tap SearchTXT
               type Meißner
               tap ZeileA1
               tap ZeileP1
               wait step PageReady
               tap PTY.TXT
               type Tür für 80 € streichen
               menu NEXT)");
        // Kept in the fixture because tests still build paths from them after the protocol has
        // been cleared away or the application launched again.
        folders = root().folders();
        id = root().protocol.ProtokollFileId;
        // A few plain bytes are enough: the tests compare them to see that a file beside the
        // protocol is neither lost nor changed.
        files::replace(folders.work() + '/' + id + "/foto.jpg", "photo");
    }

    // Tests call this before fillIn, so that the module is on the server when the tablet
    // registers.
    void serveModule(const QByteArray& code)
    {
        files::replace(scratchPath("module.js"), code);
        run("server module " + scratchPath("module.js"));
    }

    // Answers the question that SAVE raises and leaves the waiting to the caller, because the
    // outcome differs: a step, a dialog or the exit.
    void finish() { run("menu SAVE\ntap AlertSystem.ButJa"); }

    /// Opens the protocol again, finds its entry and goes on to the last page.
    void resume()
    {
        // Works after a new launch as well as after a dismissed PDFFailed dialog, since both lead
        // to the step NeuAlt. The expected text shows that the entry was kept.
        run(R"(wait step NeuAlt
               tap ButAltesProtokoll
               tap ZeileI1
               wait step PageReady
               expect PTY.TXT Tür für 80 € streichen
               menu NEXT)");
        EXPECT_EQ(files::read(folders.work() + '/' + id + "/foto.jpg"), "photo");
    }

    /// Finishes while a folder stands where the file `path` of the base folder is to go, then again
    /// after it has gone: only the second finish delivers, and all of it.
    void failOnceAt(const QString& path)
    {
        fillIn();
        // With "work/%1.log" the id takes the place of %1, which names the protocol's log in the
        // work folder.
        const QString obstacle = folders.base() + '/' + path.arg(id);
        // A file may already stand there, and a folder cannot be made under the name of an
        // existing file.
        files::remove(obstacle);
        // A folder cannot be opened for writing as a file, so this step fails whatever rights the
        // test runs with.
        files::makeFolder(obstacle);
        finish();
        run("wait dialog ProtokollFehler\ntap AlertSystem.ButOkay\nwait exit");
        // After the failure no other application has been started and no archive is on offer in
        // the upload folder.
        EXPECT_EQ(launcher.started, QStringList());
        EXPECT_EQ(files::entries(folders.upload()), QStringList());

        files::remove(obstacle);
        launch();
        resume();
        finish();
        run("wait step Adresse");
        EXPECT_EQ(archived("foto.jpg"), "photo");
        EXPECT_TRUE(archived(id + ".log").endsWith("GOOD BYE!\n"));
        EXPECT_EQ(files::entries(folders.upload()), QStringList(id + ".zip"));
        // The four are the archive, the PDF and XML of the fast copy, and the user's own PDF. A
        // leftover of the first attempt would raise the number.
        EXPECT_EQ(deliveredFiles().size(), 4);
    }

    /// The tablet goes off after the archive is published, before the protocol is cleared away,
    /// and `meanwhile` happens. At the next start the protocol is no longer in work.
    void cutShortAfterPublishing(const std::function<void()>& meanwhile = [] {})
    {
        fillIn();
        run("wait idle");
        // Calling the delivery directly does the writing without the clearing away that follows in
        // a real finish, which leaves the files as a sudden power loss would.
        ProtocolDelivery{folders, root().protocol}.write();
        meanwhile();
        launch();
        // An unfinished protocol would lead to NeuAlt, where resume waits; Adresse means there is
        // none to go on with.
        run("wait step Adresse");
        EXPECT_EQ(files::entries(folders.work()) + files::entries(folders.pdf()), QStringList());
        EXPECT_TRUE(root().DBConnect.inWork().isEmpty());
    }

    QString archive() const { return folders.upload() + '/' + id + ".zip"; }
    QString archived(const QString& name) const
    {
        // With -p, unzip sends the bare content of the entry to its output, without file names or
        // messages.
        return tools::run("unzip", {"-p", archive(), name});
    }
    QStringList deliveredFiles() const
    {
        // The order of the folders matters to tests that compare the whole list.
        return files::entries(folders.upload()) + files::entries(folders.uploadfast())
               + files::entries(folders.protokolle());
    }

    Folders folders;
    QString id;
};

} // namespace

TEST_F(Finishing, AProtocolReachesTheLandlordAndIndependentToolsAcceptIt)
{
    fillIn();
    finish();
    run("wait step Adresse");

    // Removes time stamps such as "05.03.2027 14:30:00: ". simplified() then joins the lines with
    // single spaces, so that the last ones can be compared as one text.
    const QString log = archived(id + ".log").remove(QRegularExpression(R"([\d.]{10} [\d:]{8}: )"));
    EXPECT_TRUE(log.simplified().endsWith("save started FINAL Mem-free : 1024 save - pdf done "
                                          "FINAL Mem-free : 1024 save - file zipping GOOD BYE!"))
        << log;
    EXPECT_EQ(files::entries(folders.work()) + files::entries(folders.pdf()), QStringList());
    EXPECT_TRUE(root().DBConnect.inWork().isEmpty());
    EXPECT_EQ(launcher.started, QStringList{"example.sendrino"});

    ASSERT_TRUE(uploader::deliver(settings.Documents, scratchPath("inbox")));
    const QString zip = scratchPath("inbox/archiv/" + id + ".zip");
    tools::run("unzip", {"-t", zip});
    tools::run("unzip", {zip, "-d", scratchPath("unpacked")});
    // Comparing the whole list also rules out stray files in the archive.
    EXPECT_EQ(files::entries(scratchPath("unpacked")),
              QStringList({id + ".log", id + ".pdf", id + ".xml", "foto.jpg"}));
    // The fast copies must match the archived files byte for byte.
    for (const QString& name : {id + ".pdf", id + ".xml"})
        EXPECT_EQ(files::read(scratchPath("inbox/eilig/" + name)),
                  files::read(scratchPath("unpacked/" + name)));
    EXPECT_EQ(tools::run("xmllint",
                         {"--xpath", "string(//TXTValue)", scratchPath("unpacked/" + id + ".xml")})
                  .trimmed(),
              "Tür für 80 € streichen");

    const QStringList left = deliveredFiles();
    ASSERT_EQ(left.size(), 1) << "only the user's copy stays";
    // The user's copy is named after the template Probe.xml and six digits, not after the id.
    EXPECT_TRUE(left.first().contains(QRegularExpression(R"(^Probe_\d{6}\.pdf$)")));
    const QString text = tools::pdfText(folders.protokolle() + '/' + left.first());
    for (const char* words : {"Wohnbau Lindenhof eG", "Jörg Meißner", "Am Kanal 4a", "Katrin Vogel",
                              "Küche Absprache Tür für 80 € streichen", "Seite 1 von 1"})
        EXPECT_TRUE(text.contains(words)) << words;
}

TEST_F(Finishing, AFinishCutShortAfterPublishingCompletesAtTheNextStart)
{
    cutShortAfterPublishing();
    // The next start must neither lose the published archive nor add a second one.
    EXPECT_EQ(files::entries(folders.upload()), QStringList(id + ".zip"));
    EXPECT_EQ(archived("foto.jpg"), "photo");
}

TEST_F(Finishing, SoDoesOneWhoseArchiveTheUploaderHasTaken)
{
    // Runs between the writing and the next launch, so the application starts with its upload
    // folder already emptied.
    cutShortAfterPublishing(
        [this] { ASSERT_TRUE(uploader::deliver(settings.Documents, scratchPath("inbox"))); });
    EXPECT_TRUE(files::exists(scratchPath("inbox/archiv/" + id + ".zip")));
    EXPECT_EQ(files::entries(folders.upload()), QStringList());
}

TEST_F(Finishing, ThePreviewOpensOnceAndItsPdfIsNeverDelivered)
{
    fillIn("<todo><createpdf>false</createpdf></todo>");
    // Without letting the application settle between the two.
    for (int press = 0; press < 2; ++press)
        emit root().find<Button>("PTY.ButErstellen")->clicked();
    run("expect Loading Run\nwait idle\nexpect Loading Stop\nexpect dialog Aus");
    // Two presses, one viewing: the second press must not start another preview.
    ASSERT_EQ(launcher.viewed, QStringList{folders.pdf() + '/' + id + ".pdf"});
    EXPECT_TRUE(tools::pdfText(launcher.viewed.first()).contains("80 €"));

    launcher.hasPdfViewer = false;
    run("tap PTY.ButErstellen\nwait dialog PDFFehler");
    EXPECT_TRUE(value("AlertSystem.TXT").contains("kein Programm für PDF-Dateien"));
    run("tap AlertSystem.ButJa");
    finish();
    run("wait step Adresse");

    // Without createpdf the PDF of the fast copy and the user's copy are missing, and the
    // preview's file is gone from its folder too.
    EXPECT_EQ(deliveredFiles() + files::entries(folders.pdf()),
              QStringList({id + ".zip", id + ".xml"}));
    EXPECT_FALSE(tools::run("unzip", {"-Z1", archive()}).contains(".pdf"));
    EXPECT_TRUE(archived(id + ".log").contains("save - pdf not used"));
}

TEST_F(Finishing, WithoutASoundModuleTheProtocolStaysInWork)
{
    fillIn();
    const QByteArray module = files::read(folders.pdfModule());
    // A trailing space changes the bytes but not what the script does, so a refusal shows that the
    // content itself is checked.
    files::replace(folders.pdfModule(), module + ' ');
    run(R"(tap PTY.ButErstellen
           wait dialog PDFFailed
           tap AlertSystem.ButOkay
           expect step PageReady
           expect Loading Stop)");
    finish();
    run("wait dialog PDFFailed\ntap AlertSystem.ButOkay");
    EXPECT_EQ(deliveredFiles(), QStringList());

    // With the exact bytes back, the same protocol can be finished without a new launch.
    files::replace(folders.pdfModule(), module);
    resume();
    finish();
    run("wait step Adresse");
    EXPECT_TRUE(tools::pdfText(folders.uploadfast() + '/' + id + ".pdf").contains("Jörg Meißner"));
}

TEST_F(Finishing, AModuleThatNeverEndsHoldsUpNeitherThePageNorTheFinish)
{
    serveModule("module.exports.Probe = { Create() { for (;;); } };");
    endlessThreads = 1;
    fillIn();
    // Leaving the page must end the loading display although the module is still in its loop; NEXT
    // then returns to the preview.
    run(R"(tap PTY.ButErstellen
           expect Loading Run
           menu BACK
           wait idle
           expect Loading Stop
           menu NEXT)");
    finish();
    // Moves the test's clock, so the time limit passes without a real wait of two minutes.
    clock.advance(120s);
    run("wait dialog PDFFailed");
}

TEST_F(Finishing, APreviewWithoutAFileBlamesTheModuleAndNotTheViewer)
{
    // Reports "PDF" without having called pdf.save(), so the module claims success but leaves no
    // file.
    serveModule(R"(module.exports.Probe_C = { Create(id, root) { this.dispatchEvent("PDF"); } };)");
    fillIn();
    run("tap PTY.ButErstellen\nwait dialog PDFFehler");
    EXPECT_TRUE(value("AlertSystem.TXT").contains("Das PDF-Modul hat keine Datei erstellt."));
    EXPECT_TRUE(launcher.viewed.isEmpty());
}

TEST_F(Finishing, AModuleSeesNoSecret)
{
    // Prints all the data the module receives, which makes the PDF text a full list of what it can
    // see. Commas become spaces so that the long JSON can be wrapped into lines.
    serveModule(R"(module.exports.Probe_C = { Create(id, root) {
        pdf.addPage();
        pdf.wrap(JSON.stringify(root).replace(/,/g, " "), root.import_font1, 500)
            .forEach((line, index) => pdf.text(20, 20 + 10 * index, line, root.import_font1));
        pdf.save();
        this.dispatchEvent("PDF");
    } };)");
    fillIn();
    // One word in all four fields lets a single search cover them.
    root().account.Pass = root().account.SinglePin = "geheim";
    root().server.ftp.FtpPassFast = root().server.ftp.FtpPassAll = "geheim";
    run("tap PTY.ButErstellen\nwait idle");

    const QString text = tools::pdfText(launcher.viewed.value(0));
    // Proves that the data did reach the PDF; without this, the absence of the word below would
    // mean nothing.
    EXPECT_TRUE(text.contains("Vogel"));
    EXPECT_FALSE(text.contains("geheim"));
}

TEST_F(Finishing, ClosingWaitsForTheArchiveThatIsBeingWritten)
{
    fillIn("<todo><createpdf>false</createpdf></todo>");
    run("menu SAVE");
    // No event is handled meanwhile, so the writing thread cannot report.
    const auto agree = [this] { emit root().find<Button>("AlertSystem.ButJa")->clicked(); };
    agree();
    root().steps.takeJumps();
    clock.advance(20ms);
    // The Back key has to arrive while the archive is being written, or the test would not cover
    // that case.
    ASSERT_EQ(root().steps.label(), "PageZip");
    root().onKey(Qt::Key_Back);
    agree();
    run("wait exit");

    EXPECT_EQ(archived("foto.jpg"), "photo");
    EXPECT_EQ(files::entries(folders.work()), QStringList());
    EXPECT_EQ(launcher.started, QStringList{"example.sendrino"});
}

// The log is closed first; the fast copy is made once the archive has been written.
TEST_F(Finishing, ALogThatCannotBeClosedIsReportedAndTheProtocolStaysWhole)
{
    failOnceAt("work/%1.log");
}

TEST_F(Finishing, ACopyThatCannotBeMadeIsReportedAndTheArchiveWaitsForIt)
{
    // The archive has been written by then, so the empty upload folder that failOnceAt expects
    // shows that it is held back until the copy exists.
    failOnceAt("uploadfast/%1.xml");
}
