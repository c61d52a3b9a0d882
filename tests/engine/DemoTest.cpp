/*
 * Runs the demo's protocol from script to archive and judges the result by the words of its PDF.
 * One test follows a prepared handover and looks for exact phrases, sums and the photo; the other
 * presses NEXT through the page types and looks for anything a tenant should not see. Both call
 * unpackArchive after their script, as it takes the archive from the upload folder.
 */
#include "drive/Tablet.h"
#include "platform/files/Files.h"
#include "support/SourcePath.h"
#include "support/Testing.h"
#include "support/Tools.h"

#include <QRegularExpression>

namespace {

/// The demo's own templates, from the tenant to what the landlord unpacks.
class Demo : public testing::Test, public Tablet
{
protected:
    /// The words of the PDF in the one archive, once independent tools have accepted its files.
    QString unpackArchive()
    {
        const QString upload = root().folders().upload();
        const QString archive = files::entries(upload).value(0);
        tools::run("unzip", {upload + '/' + archive, "-d", unpacked});
        // Dropping the last extension turns "x.zip" into "x", the name that the XML and the PDF
        // inside the archive share.
        const QString stem = unpacked + '/' + archive.section('.', 0, -2);
        tools::run("xmllint", {"--noout", stem + ".xml"});
        return tools::pdfText(stem + ".pdf");
    }

    const QString unpacked = scratchPath("unpacked");
};

} // namespace

TEST_F(Demo, TheHandoverShowsThePagesThatApplyAndAddsUp)
{
    run("include " + sourcePath("tests/scenarios/handover.drive"));

    const QString text = unpackArchive();
    // The amounts are tied together: 219.90 net times 1.19 is 261.681, printed as 261,68 €.
    for (const char* words : {
             "Auszug am 30.06.2027 Jörg Meißner Am Kanal 4a 04179 Leipzig",
             "4. OG rechts · Vertrag V-02-0102",
             "Uferweg 9 06108 Halle (Saale)",
             "Wohnzimmer: Mängel Mangel 1 Riss rechts vom Fenster",
             "Räume mit Mängeln Wohnzimmer, Küche Zählerstände",
             "Markierte Stellen 2",
             "Strom: 20.418,7 kWh Kaltwasser: 312,48 m³ Warmwasser: 96,07 m³",
             "Schlüssel 7 Stück",
             "Ersatzschlüssel 24,90 € Malerarbeiten 180,00 € Summe 219,90 €",
             "219,90 € netto 261,68 € mit 19 % Umsatzsteuer",
             "für die Wohnbau Lindenhof eG: Katrin Vogel",
         })
        EXPECT_TRUE(text.contains(words)) << words << " is not in " << text;
    // The phrases above would also be found if every page were printed, so these must be absent.
    for (const char* words : {"Flur: Mängel", "Bad: Mängel", "Balkon: Zustand", "nicht gelesen",
                              "Kein Bild", "nicht unterschrieben"})
        EXPECT_FALSE(text.contains(words)) << words;

    // The assertion on the size comes first, because first() needs a list that is not empty.
    const QStringList photos = files::entries(unpacked).filter(".jpg");
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(files::read(unpacked + '/' + photos.first()),
              files::read(sourcePath("tests/fixtures/photos/wall.jpg")));
}

TEST_F(Demo, NextLeadsThroughEveryPageTypeToTheArchive)
{
    registerDemo();
    run("tap ZeileA1\ntap ZeileP2\nwait step PageReady");
    QSet<int> seen{root().protocol.PageTyp};
    // The first page is in the set already, so 143 turns reach 144 values only if each turn leads
    // to a new page type.
    for (int turn = 1; turn < 144; ++turn) {
        run("wait idle\nmenu NEXT\nwait step PageReady");
        seen.insert(root().protocol.PageTyp);
    }
    EXPECT_EQ(seen.size(), 144);
    run("menu SAVE\ntap AlertSystem.ButJa\nwait step Adresse");

    const QString text = unpackArchive();
    for (const char* word : {"{", "undefined", "NaN", "ist unbekannt", "localhost", "127.0.0.1"})
        EXPECT_FALSE(text.contains(word)) << word;

    // A tenant signs this: every number in German form, "20.418,7" and "05.03.2027".
    static const QRegularExpression number(R"([\d][\d.,]*\d)");
    // The pattern is anchored as a whole, or "20418.7" would pass on its first digits. It accepts
    // grouped thousands, plain digits with a decimal comma, and dates.
    static const QRegularExpression german(QRegularExpression::anchoredPattern(
        R"(\d{1,3}(\.\d{3})*(,\d+)?|\d+(,\d+)?|\d\d\.\d\d\.\d{4})"));
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        EXPECT_TRUE(german.match(match.captured()).hasMatch())
            << match.captured() << " in " << text.mid(match.capturedStart() - 30, 60);
}
