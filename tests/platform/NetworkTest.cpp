/*
 * Runs the downloader and the remote call against a landlord server on this machine, which is told
 * by commands how to misbehave. The fixture's handlers gather bytes, results and failures, and its
 * helpers start a request and run the event loop until it is settled. Time limits hang on a clock
 * that moves only when a test advances it, so long silences cost no real time. Most checks count
 * failures, because each request that goes wrong must report exactly one.
 */
#include "platform/net/Network.h"

#include "platform/Zlib.h"
#include "platform/archive/Archive.h"
#include "platform/files/Files.h"
#include "platform/net/RemoteCall.h"
#include "server/LandlordServer.h"
#include "support/ManualClock.h"
#include "support/Testing.h"
#include "support/UntrustedServer.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

/// Milliseconds past which a test fails that waits for a loopback answer: far beyond what it takes,
/// on a loaded machine and under the sanitizers too.
constexpr int answerLimit = 20'000;

// The arguments go by position, and the PIN, where there is one, comes last.
const QVariantList caller = {7, "Wohnbau Lindenhof eG", 17, QVariant(), "1.0.0"};
const QVariantList callerWithPin = caller + QVariantList{"2468"};

/// The loader and the remote call against the stand-in server, which tests both sides.
class Net : public testing::Test
{
protected:
    Net()
    {
        QObject::connect(&loader, &MyURLLoader::completed, [this](auto got) { bytes = got; });
        QObject::connect(&loader, &MyURLLoader::failed, [this](auto why) { failures << why; });
        QObject::connect(&remote, &RemoteCall::answered, [this](auto got) { result = got; });
        QObject::connect(&remote, &RemoteCall::faulted, [this](auto why) { failures << why; });
    }

    // Waits until the only requests still open are those the server holds back on purpose. A plain
    // wait for none would never end after the "silence" mishap.
    void settle()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return network.openRequests() == server.heldRequests(); },
                                    answerLimit));
    }

    QString address(const QString& path) const { return "http://update." + server.domain() + path; }

    // Gives the downloaded bytes, or nothing when the download failed. The old bytes are cleared
    // first, so an earlier answer cannot pass for this one.
    std::optional<QByteArray> get(const QString& address)
    {
        bytes.reset();
        const auto failuresBefore = failures.size();
        loader.get(address);
        // Even an address that is refused at once must report its failure only after get() has
        // returned, so that callers need not expect their handler to run inside the call.
        EXPECT_EQ(failures.size(), failuresBefore) << "failed before the call returned";
        settle();
        return bytes;
    }

    // After a fault, or while the call is still open, the result stays the empty record set here,
    // whose texts read as "".
    ResultRecord call(const QString& operation, const QVariantList& arguments)
    {
        result = ResultRecord();
        remote.start(server.gatewayUrl(), "app." + operation, arguments);
        settle();
        return result;
    }

    QTemporaryDir state;
    // Members are destroyed in reverse order, so the loader and the remote call go before the
    // network they refer to, and the network before its clock.
    LandlordServer server{sourcePath("demo"), state.path()};
    ManualClock clock;
    Network network{clock};
    MyURLLoader loader{network};
    RemoteCall remote{network};
    std::optional<QByteArray> bytes;
    ResultRecord result;
    QStringList failures;
};

} // namespace

TEST_F(Net, ADownloadGivesItsBytesAndItsName)
{
    EXPECT_EQ(get(address("/netcheck.php?0.25")), "111");
    EXPECT_EQ(loader.url(), "netcheck.php?0.25");
    // Names are cut to 100 characters.
    EXPECT_EQ(MyURLLoader::nameIn(QString(120, 'x')), QString(100, 'x'));
}

TEST_F(Net, WhatIsNotTheWholeFileIsOneFailure)
{
    for (const QString mishap : {"error", "cutoff", "drop"}) {
        server.command("fail logo.svg " + mishap);
        EXPECT_EQ(get(address("/logo.svg?token=secret")), std::nullopt) << mishap;
    }
    const QString localFile = sourcePath("demo/logo.svg");
    for (const QString& bad : {address("/ftpfiles/..%2Flandlord.ini"), "file://" + localFile,
                               localFile, QString("data:,111"), QString("http://"), QString()})
        EXPECT_EQ(get(bad), std::nullopt) << bad;
    // Three mishaps and six bad addresses make nine failures, one for each.
    EXPECT_EQ(failures.size(), 9);
    // The query of an address may carry a token, so it must not reach the failure's text.
    EXPECT_FALSE(failures.join("").contains("secret"));
}

TEST_F(Net, SilenceCountsFromTheLastBytes)
{
    qint64 missing = 0;
    QObject::connect(&loader, &MyURLLoader::progress,
                     [&](qint64 received, qint64 total) { missing = total - received; });
    server.command("fail netcheck.php slow");
    loader.setSilenceLimit(10s);
    loader.get(address("/netcheck.php"));
    clock.advance(9s);
    // The whole answer is "111", so two missing bytes mean that one has arrived and the silence
    // counts anew from there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return missing == 2; }, answerLimit));
    clock.advance(9s);
    // By now 18 seconds have passed since the start, but only 9 since the last byte. One more
    // second reaches the limit of 10.
    EXPECT_TRUE(failures.isEmpty());
    clock.advance(1s);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(network.openRequests(), 0);
}

TEST_F(Net, ALoaderMayBeDestroyedOrRestartedByItsOwnHandlers)
{
    const auto destroyedBy = [&](auto signal, const QString& path) {
        auto* doomed = new MyURLLoader(network);
        // The handler deletes the sender while its signal is still being delivered, so the loader
        // must not touch its own members after emitting.
        QObject::connect(doomed, signal, [doomed] { delete doomed; });
        doomed->get(address(path));
        settle();
    };
    destroyedBy(&MyURLLoader::progress, "/logo.svg");
    destroyedBy(&MyURLLoader::completed, "/logo.svg");
    destroyedBy(&MyURLLoader::failed, "/missing");

    // The handler restarts the loader in the middle of the first download, which then has to end
    // without bytes or failure. It runs only once, or the second download's progress would restart
    // it again.
    QObject::connect(
        &loader, &MyURLLoader::progress, &loader, [&] { loader.get(address("/netcheck.php")); },
        Qt::SingleShotConnection);
    EXPECT_EQ(get(address("/logo.svg")), "111");
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(Net, EveryWayACallGoesWrongIsOneFault)
{
    for (const QString mishap : {"fault", "error", "garbage", "cutoff", "drop", "silence"}) {
        server.command("fail LoadBasic " + mishap);
        EXPECT_EQ(call("LoadBasic", callerWithPin).text("Res"), "") << mishap;
    }
    // Five mishaps fault by themselves. The silent call, last in the list, stays open until its
    // limit of 60 seconds: 59 leave five failures, one more makes six.
    clock.advance(59s);
    EXPECT_EQ(failures.size(), 5);
    clock.advance(1s);
    EXPECT_EQ(failures.size(), 6);
    // No timer may stay behind for calls that are over.
    EXPECT_EQ(clock.nextDue(), std::nullopt);
}

TEST_F(Net, ACertificateThatIsNotTrustedIsToldFromOtherFaults)
{
    const UntrustedServer untrusted;
    ASSERT_NE(untrusted.gatewayUrl(), "");
    remote.start(untrusted.gatewayUrl(), "app.LoadBasic", callerWithPin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, answerLimit));
    EXPECT_TRUE(remote.refusedCertificate());

    server.command("fail LoadBasic fault");
    call("LoadBasic", callerWithPin);
    EXPECT_EQ(failures.size(), 2);
    // The flag speaks of the latest call only, so an ordinary fault has to clear it.
    EXPECT_FALSE(remote.refusedCertificate());
}

TEST_F(Net, TheServerChecksAccountPasswordAndPin)
{
    const QVariantList right = {"07", "Wohnbau Lindenhof eG", "17", "demo", "", "1.0.0", "2468"};
    EXPECT_EQ(call("LoadAdmin", right).record("PRG").text("LogoTite"), "MARVONEX");
    // Each round spoils one argument: a wrong one among the first four answers "0", a wrong PIN at
    // index 6 answers "2". Neither may give away the user's name.
    for (const auto& [argument, Res] :
         {std::pair{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}, {6, "2"}}) {
        QVariantList wrong = right;
        wrong[argument] = "9";
        EXPECT_EQ(call("LoadAdmin", wrong).text("Res"), Res) << argument;
        EXPECT_EQ(result.text("UserNachname"), "");
    }
    EXPECT_EQ(call("LoadBasic", caller + QVariantList{""}).text("Res"), "2");
}

TEST_F(Net, TheDemoTemplatesLoadTheirPicturesFromTheServer)
{
    const QString allTypes =
        zlib::inflate(call("LoadBasic", callerWithPin).bytes("ProtokollDateiDump1"));
    // Cuts out what stands between the first <URL> and the </URL> after it.
    const QString url = allTypes.section("<URL>", 1).section("</URL>", 0, 0);
    EXPECT_EQ(get(url), files::read(sourcePath("demo/pictures/Hausordnung.png")));
}

TEST_F(Net, TheServerPublishesTemplatesWithSignedKitsAndAddresses)
{
    files::replace(state.filePath("Probe.xml"), "<Protokoll/>");
    // The templates are cleared first, so the one added next is number 0 in the answer and the
    // count is 1.
    server.command("notemplates");
    server.command("template Probe.xml Eine Probe", state.path());
    server.command("kit Probe updates", sourcePath("demo"));
    server.command("addresses 500");

    const ResultRecord basics = call("LoadBasic", callerWithPin);
    EXPECT_EQ(basics.integer("ProtokollAnzahl"), 1);
    EXPECT_EQ(basics.text("ProtokollTitel0"), "Eine Probe");
    EXPECT_EQ(zlib::inflate(basics.bytes("ProtokollDateiDump0")), "<Protokoll/>");
    EXPECT_TRUE(basics.text("StringTable").startsWith("PER_VORNAME|-|1|=|PER_NAME1|-|2|=|"));

    // A second server on the same state folder has the same key.
    const QByteArray key = LandlordServer(sourcePath("demo"), state.path()).publicKey();
    const QByteArray kit =
        signedModule::payload(get(basics.text("ProtokollResourceKit0")).value(), key);
    EXPECT_TRUE(archive::unpack(kit, 1000).contains("sendrino.apk"));

    const QByteArray addresses = zlib::inflate(call("LoadAdressen", caller).bytes("Daten"));
    // "|=|" stands between records, so 500 of them have 499. "|-|" stands between fields, so 14 in
    // each record mean 15 fields.
    EXPECT_EQ(addresses.count("|=|"), 499);
    EXPECT_EQ(addresses.count("|-|"), 500 * 14);
}
