/*
 * Runs whole start-ups against the demo server: first registration, later launches from stored
 * copies, failing downloads and damaged storage. Most tests register with registerDemo or the
 * register command, change the server, the files or the clock, then launch again and wait for a
 * step or dialog. The StartupTest fixture owns the tablet and gives access to the store and
 * folders of the first account. Request counts on the server show whether something was really
 * fetched or came from the disk.
 */
#include "core/data/UploaderConfig.h"
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "support/Testing.h"
#include "support/UntrustedServer.h"

#include <QDirIterator>

namespace {

struct StartupTest : testing::Test {
    // Asks the tablet for its root at each call, so no reference is kept across a launch.
    Store& store() { return tablet.root().LocalMemory(); }
    Folders folders() const { return {tablet.settings.Documents, PlainName("quartello")}; }

    void writeLocalIni(const QByteArray& lines)
    {
        // The file is written before any registration, when the system folder need not exist yet.
        files::makeFolder(folders().system());
        files::replace(folders().localIni(), lines);
    }

    Tablet tablet;
};

} // namespace

TEST_F(StartupTest, OnlyTheUploadersSettingsHoldASecretInTheClear)
{
    tablet.run("server set LoadAdmin Pass Sesam-1\nserver set LoadBasic Pass Sesam-1\nregister");
    tablet.run("launch\nwait step Adresse");
    EXPECT_EQ(tablet.root().account.Pass, "Sesam-1");
    EXPECT_EQ(uploaderConfig::read(folders().uploaderConfig()).FtpPassAll, "demo-archiv");

    QStringList revealing;
    for (const QString& folder : {tablet.settings.Documents, tablet.settings.Data}) {
        // There is no step in the loop head because file.next() in the body moves the iterator on.
        for (QDirIterator file(folder, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QByteArray bytes = files::read(file.next());
            for (const char* secret : {"Sesam-1", "\"2468\"", "demo-archiv"}) {
                if (bytes.contains(secret))
                    revealing += file.fileName();
            }
        }
    }
    // A file is listed once for each secret found in it, so a single entry also means that the
    // uploader's settings hold only one of the three.
    EXPECT_EQ(revealing, QStringList{"uploader.cfg"});
}

TEST_F(StartupTest, ARegistrationAfterAnOfflineCheckFetchesTheServersBasics)
{
    tablet.run(R"(server offline
                  launch
                  wait dialog OnlineFehler
                  key Back
                  tap AlertSystem.ButNein
                  server online)");
    tablet.registerDemo();
    EXPECT_EQ(tablet.value("LED.online"), "true");
}

TEST_F(StartupTest, ARegistrationTellsAnUntrustedCertificateFromAServerThatIsNotReached)
{
    const UntrustedServer untrusted;
    // An empty address means that the server could not be set up; the typed form would then prove
    // nothing.
    ASSERT_NE(untrusted.gatewayUrl(), "");
    tablet.run(R"(
        wait step AdminSetup
        tap VermieterIddTXT
        type 7
        key Tab
        type Wohnbau Lindenhof eG
        key Tab
        type 17
        key Tab
        type demo
        key Tab)");
    tablet.run("type " + untrusted.gatewayUrl() + "\nmenu SAVE\nwait idle");
    EXPECT_TRUE(tablet.value("StatusBar").contains("sein Zertifikat wird nicht anerkannt"));

    // The field still holds the first address, so it takes one Backspace for each character. The
    // second message depends on no server listening at the new port.
    tablet.run("tap AmfURLTXT\n"
               + QString("key Backspace\n").repeated(untrusted.gatewayUrl().size())
               + "type http://localhost:9/gateway\nmenu SAVE\nwait idle");
    EXPECT_TRUE(tablet.value("StatusBar").startsWith("Der Server wurde nicht erreicht."));
}

TEST_F(StartupTest, AnOlderVersionsPlainStoreIsEncipheredOnceAndStillServes)
{
    // The leading zeros of 007 show that the values are treated as text and not as numbers.
    const QMap<QString, QString> plain = {{"VermieterIdd", "007"},
                                          {"VermieterIddName", "Wohnbau Lindenhof eG"},
                                          {"AmfURL", tablet.server().gatewayUrl()},
                                          {"SinglePin", "2468"}};
    for (const auto& [key, text] : plain.asKeyValueRange())
        store().set(key, text);
    store().set("TabIdd", "17");

    // Without a network it has nothing to work with before its first online start.
    tablet.run("server offline\nlaunch\nwait dialog ServerFehler\nserver online");
    // The second launch finds values that are already enciphered. If it enciphered them again, a
    // single deCrypt would no longer give the plain text.
    for (int launch = 0; launch < 2; ++launch) {
        tablet.run("launch\nwait step Adresse");
        for (const auto& [key, text] : plain.asKeyValueRange())
            EXPECT_EQ(tablet.root().Cry->deCrypt(store().text(key)), text);
    }
}

TEST_F(StartupTest, TheLastHardwareAddressWithoutALeadingZeroOctetIsSent)
{
    // An address is passed over if one of its first three octets is 00, which rules out the last
    // three, and so is the empty one. Of the two left, the later is taken, although it ends in 00.
    tablet.deviceInfo.addresses = {"1A:1B:2C:3D:4E:5F", "0A:1B:2C:3D:4E:00", "",
                                   "00:1A:2B:3C:4D:5E", "02:00:11:22:33:44", "02:11:00:22:33:44"};
    tablet.registerDemo();
    EXPECT_EQ(tablet.server().requests().last().arguments[3], "0A:1B:2C:3D:4E:00");
}

TEST_F(StartupTest, ARestartTakesTheStoredCopiesAndLoadsTheListsAfresh)
{
    tablet.registerDemo();
    MainController& root = tablet.root();
    // A copy, because the restart fills root.selection anew and the old lists are needed for the
    // comparison.
    const SelectionState online = root.selection;
    // Empties the landlord in memory, so the equality after the restart can only come from the
    // stored copy.
    const Landlord landlord = std::exchange(root.landlord, {});
    EXPECT_EQ(landlord.Wohnort, "Leipzig");
    EXPECT_EQ(online.Protokolle.value(0),
              (TemplateRow{"1", "Wohnungsübergabe", "Uebergabe.xml", "1", "Uebergabe"}));

    root.DBConnect.addOwnAddress({.PER_NAME1 = "O'Neill"});
    // The rows get the numbers 1 to 3. The first has no file in the work folder and the second
    // names a path outside it, so only number 3 may be listed after the restart.
    for (const char* file : {"gone.xml", "../system/uploader.cfg", "here.xml"})
        root.DBConnect.addInWork({.ProtokollDateiWork = file});
    files::replace(folders().work() + "/here.xml", "");
    tablet.run("server forget");
    root.RestartApp();
    // The network check is the only request, which shows that everything else came from the disk.
    tablet.run("wait step NeuAlt\nserver expect requests = netcheck.php");

    const SelectionState& lists = root.selection;
    EXPECT_EQ(tablet.launcher.restarted, QStringList{"example.quartello"});
    EXPECT_EQ(root.landlord, landlord);
    EXPECT_EQ(lists.Protokolle, online.Protokolle);
    EXPECT_EQ(lists.InWork, (QList<InWorkRow>{{.Idd = 3, .ProtokollDateiWork = "here.xml"}}));
    // Own addresses follow the landlord's, so the former size is the index of the added one.
    ASSERT_EQ(lists.Adressen.size(), online.Adressen.size() + 1);
    EXPECT_EQ(lists.columns.field(lists.Adressen.record(online.Adressen.size()), "PER_NAME1"),
              "O'Neill");
}

TEST_F(StartupTest, FailuresNeverCostTheStoredCopies)
{
    tablet.registerDemo();
    const auto copies = [&] {
        return QList{files::read(folders().logo()), files::read(folders().pdfModule()),
                     files::read(folders().res() + "/Uebergabe.res"),
                     files::read(folders().addressCache())};
    };
    const auto before = copies();
    // Each download fails in its own way. The counts of 2, one from the registration and one from
    // this launch, prove that logo and kit were requested again; otherwise unchanged copies would
    // say nothing.
    tablet.run(R"(
        server set LoadPreBasic LogoUpdate 1
        server fail logo.svg garbage
        server fail pdftools.mod error
        server fail Uebergabe.res cutoff
        server set LoadAdressen Daten no zlib
        date 01.01.2100 08:00:00
        launch
        wait dialog ServerFehler
        expect step AdressenLoad
        server expect count logo.svg = 2
        server expect count Uebergabe.res = 2)");
    // Compared as a bool, so that a failure does not print whole files.
    EXPECT_TRUE(copies() == before);

    tablet.run(R"(
        server mend
        server fail pdftools.mod garbage
        server fail Uebergabe.res garbage
        launch
        wait step Adresse
        server expect count pdftools.mod = 3)");
    EXPECT_TRUE(copies() == before);
}

TEST_F(StartupTest, AModuleOfAnotherKeyDoesNotStopTheStartUpAndGivesWayToASoundOne)
{
    // Keeps the configured key while the registration runs under another one; the key must be back
    // before the launch that has to replace the stored module.
    const QByteArray key = std::exchange(tablet.settings.ModuleKey, QByteArray(32, 'k'));
    tablet.registerDemo();
    files::replace(folders().pdfModule(), files::read(folders().pdfModule()) + ' ');

    tablet.settings.ModuleKey = key;
    tablet.run("date 01.01.2100 08:00:00\nlaunch\nwait step Adresse");
    EXPECT_TRUE(signedModule::isSigned(files::read(folders().pdfModule()), key));
}

TEST_F(StartupTest, ATemplateOrKitThatIsUnsoundIsLeftOut)
{
    // The announced count of 2000000000 must not be believed. Entry 0 has a path in its name and
    // entry 2 has data that cannot be unpacked, so one template is stored, and the kit address
    // ending in two dots yields no file.
    tablet.run(R"(
        server set LoadBasic ProtokollAnzahl 2000000000
        server set LoadBasic ProtokollDatei0 ../Uebergabe.xml
        server set LoadBasic ProtokollResourceKit1 {site}/kits/..
        server set LoadBasic ProtokollDatei2 Broken.xml
        server set LoadBasic ProtokollDateiDump2 no zlib
        register)");
    EXPECT_EQ(tablet.root().DBConnect.templates().size(), 1);
    EXPECT_EQ(files::entries(folders().protocol()), QStringList{"Seitentypen.xml"});
    EXPECT_EQ(files::entries(folders().res()), QStringList{});
    EXPECT_FALSE(files::exists(folders().base() + "/Uebergabe.xml"));
}

TEST_F(StartupTest, AQueryIsNoPartOfADownloadsName)
{
    // The first query contains a slash and the second a dot, so a name taken from the whole
    // address would come out as b or with a wrong ending.
    tablet.run(R"(
        server set LoadBasic ProtokollResourceKit0 {site}/kits/Uebergabe.res?v=a/b
        server set LoadBasic ProtokollPdfTools {site}/pdftools.mod?v=1.2
        register)");
    EXPECT_TRUE(files::exists(folders().resourceKit(PlainName("Uebergabe"))));
    EXPECT_TRUE(files::exists(folders().pdfModule()));
}

TEST_F(StartupTest, ADamagedAddressCacheCountsAsMissing)
{
    tablet.registerDemo();
    // One missing byte at the end is enough: the offline launch must report that there are no
    // addresses, and the next online one must fetch them a second time.
    files::replace(folders().addressCache(), files::read(folders().addressCache()).chopped(1));
    tablet.run(R"(
        server offline
        launch
        wait dialog NoAdress
        tap AlertSystem.ButJa
        wait exit
        server online
        launch
        wait step Adresse
        server expect count LoadAdressen = 2)");
}

TEST_F(StartupTest, TheAdministratorsSwitchesHold)
{
    writeLocalIni("DoNotCheckUpdate=1\nDoNotSaveLogo=1\nDoNotSavePdf=1\nDoNotSaveRes=1\n");
    // The server offers a newer version and marks it as major, yet the registration has to run
    // through. The logo is shown although it is not saved.
    tablet.run(R"(
        server set LoadPreBasic UpdateMajor 1
        server set LoadBasic Update 9.0
        register
        expect Logo.empty false)");
    EXPECT_FALSE(files::exists(folders().logo()));
    EXPECT_EQ(files::entries(folders().pdftools()) + files::entries(folders().res()),
              QStringList{});
}

TEST_F(StartupTest, DamagedStorageEndsInANoticeAndALostKeyInTheRegistration)
{
    tablet.registerDemo();
    files::replace(folders().databaseFile(), QByteArray(4096, 'x'));
    // Two rounds, since the notice must come with and without a network; the second also shows
    // that the first exit left the damaged file as it was.
    for (const QString network : {"online", "offline"}) {
        tablet.run("server " + network);
        tablet.run("launch\nwait dialog SpeicherFehler\ntap AlertSystem.ButJa\nwait exit");
    }

    // The database is not restored by the test, so the notice about the key has to come before the
    // one about the storage.
    files::replace(tablet.settings.Data + "/device.key", "short");
    tablet.run("launch\nwait dialog CryptoFehler\ntap AlertSystem.ButJa\nwait exit");

    files::remove(tablet.settings.Data + "/device.key");
    tablet.run("launch\nwait step AdminSetup");
}

TEST_F(StartupTest, AHeldTabletArmsNoTimer)
{
    tablet.registerDemo();
    // Gives timers left over from the start-up the time to run out; after that none may be
    // pending.
    tablet.pass(1s);
    EXPECT_FALSE(tablet.clock.nextDue());
}
