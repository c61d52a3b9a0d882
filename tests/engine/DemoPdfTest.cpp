/*
 * Prints protocols with the demo's PDF module and reads the finished file back with the poppler
 * tools: its words, lines, boxes and colours. page() builds the XML of one page, and print() runs
 * the module on a whole protocol. sheets(), footers(), words() and redSpot() read the file which
 * that run left, so they need a print() before them and see the latest one. Several tests print
 * the same pages again and again behind a growing text, so that the foot of a sheet meets each
 * critical row.
 */
#include "engine/pdf/PdfModule.h"
#include "signer/Signing.h"
#include "support/PdfWorkshop.h"
#include "support/Testing.h"
#include "support/Tools.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// Each test gets a new fixture, so changes to the order do not reach other tests. Within one test
// they last from one print() to the next.
class DemoPdf : public testing::Test, public PdfWorkshop
{
protected:
    DemoPdf()
    {
        publish(signing::modulePayload(sourcePath("demo/pdftools")));
        // A yellow picture, in whose place on the paper a test can find what was drawn on it.
        QImage picture(400, 200, QImage::Format_RGB32);
        picture.fill(Qt::yellow);
        picture.save(order.pictureFolder + "/foto.jpg");
        // Four times as large, it does not fit a page's frame.
        const QImage large = picture.scaled(picture.size() * 4);
        // Captures copies of the images, as the constructor's own are gone when the module asks
        // for them. "Plan" is 400 by 200, "Gross" 1600 by 800, and any other name has no picture.
        order.kitPicture = [picture, large](const QString& name, QSize) {
            if (name == "Gross")
                return std::optional(pictures::Picture{large, large.size()});
            return name == "Plan" ? std::optional(pictures::Picture{picture, picture.size()})
                                  : std::nullopt;
        };
    }

    /// `keys` are like "Typ=1|Desc1=Ja".
    static QString page(const QString& keys)
    {
        // A value is all that follows the first "=", so an address may end in "?v=2". It goes into
        // the XML unescaped: a case can pass tags, but has to write a literal "<" as an entity,
        // and cannot hold a "|". Both parts go in with one arg() call, so a "%1" within a value
        // would stay.
        QString xml;
        for (const QString& key : keys.split('|'))
            xml += QString("<%1>%2</%1>").arg(key.section('=', 0, 0), key.section('=', 1));
        return "<Page>" + xml + "</Page>";
    }

    QString print(const QString& pages, const QString& blocks = {})
    {
        // The blocks stand beside the pages, within the protocol's root element.
        order.document = {
            ("<Protokoll><Pages>" + pages + "</Pages>" + blocks + "</Protokoll>").toUtf8()};
        pdfModule::run(order);
        return tools::pdfText(order.pdfFile);
    }

    /// The text of each sheet, with one blank between its words and a line end between its lines.
    QStringList sheets() const
    {
        QStringList texts;
        // With -layout, words that stand side by side on paper share a line, padded with blanks. A
        // form feed ends each sheet, so the empty piece after the last one is skipped.
        const QString text =
            tools::run("pdftotext", {"-layout", "-enc", "UTF-8", order.pdfFile, "-"});
        for (const QString& sheet : text.split('\f', Qt::SkipEmptyParts)) {
            QStringList lines;
            // Lines of mere padding are dropped, so that the last entry is the last printed line,
            // on which footers() relies.
            for (const QString& line : sheet.split('\n', Qt::SkipEmptyParts))
                if (const QString words = line.simplified(); !words.isEmpty())
                    lines << words;
            texts << lines.join('\n');
        }
        return texts;
    }

    /// The last line of each sheet.
    QStringList footers() const
    {
        QStringList lines;
        for (const QString& sheet : sheets())
            lines << sheet.section('\n', -1);
        return lines;
    }

    // Sheets count from 1 here, unlike the entries of sheets().
    struct Word {
        int sheet;
        QString text;
        QRectF box;
    };

    /// The words of all sheets with the boxes they take, in points from the top left of the sheet.
    QList<Word> words() const
    {
        static const QRegularExpression word(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
        QList<Word> words;
        // What stands before the first "<page " is entry 0, so entry n is sheet n and the loop
        // starts at 1.
        const QStringList sheets =
            QString::fromUtf8(tools::run("pdftotext", {"-bbox", order.pdfFile, "-"}))
                .split("<page ");
        for (int sheet = 1; sheet < sheets.size(); ++sheet) {
            for (const QRegularExpressionMatch& match : word.globalMatch(sheets[sheet])) {
                const auto at = [&match](int field) { return match.captured(field).toDouble(); };
                words << Word{sheet, match.captured(5),
                              QRectF(QPointF(at(1), at(2)), QPointF(at(3), at(4)))};
            }
        }
        return words;
    }

    /// The middle of all that is red on the first sheet, in hundredths of the yellow picture.
    QPoint redSpot() const
    {
        const QImage sheet = QImage::fromData(
            tools::run("pdftoppm", {"-png", "-singlefile", "-r", "100", order.pdfFile}));
        // Both begin as null rectangles, and uniting one of these with a pixel gives just that
        // pixel.
        QRect yellow;
        QRect red;
        for (int y = 0; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x) {
                // White paper fails the test for little blue. Of what is left, much green means
                // yellow and the rest is red. The limits leave room for the slight shifts of
                // colour in a JPEG and at soft edges.
                if (const QRgb pixel = sheet.pixel(x, y); qRed(pixel) > 230 && qBlue(pixel) < 40)
                    (qGreen(pixel) > 200 ? yellow : red) |= QRect(x, y, 1, 1);
            }
        }
        // If the yellow is 300 pixels wide and the red centre lies 225 to the right of its edge, x
        // is 75. The yellow has to be on the sheet, as its width and height are the divisors.
        const QPoint offset = red.center() - yellow.topLeft();
        return {100 * offset.x() / yellow.width(), 100 * offset.y() / yellow.height()};
    }
};

} // namespace

TEST_F(DemoPdf, PrintsTheAnswersOfEveryFamilyInWords)
{
    // Each case has a page's keys and the words its print must begin with. Numbers come in with a
    // point and go out in German form: 2 times 617.25 gives 1.234,50 €, and 3725 seconds are 1
    // hour, 2 minutes and 5 seconds. What is no number, such as "1.200.50", or merely looks like
    // one, such as the flat "3.2", has to stay as it is.
    const std::pair<QString, QString> cases[] = {
        {"Typ=49|Desc1=Einzug|Desc12=Auszug|RBValue=12", "Auswahl Auszug"},
        {"Typ=1|Desc1=Einzug|RBValue=0", "Auswahl keine Angabe"},
        {"Typ=2|Desc1=Keller|Desc2=|Desc3=Boden|CB3Value=true", "Keller Nein Boden Ja"},
        {"Typ=16|RBDesc=&lt;b>Sauber&lt;/b> &amp;amp; leer?|RB2Desc=Nicht ganz|RBValue=2",
         "Sauber & leer? Nicht ganz"},
        {"Typ=24|Label1=Boden|RB2G1Desc=Parkett|RBG1Value=2|Label3=Mängel|CB2Desc=Kratzer|CB2Value="
         "true",
         "Boden Parkett Mängel Kratzer"},
        {"Typ=109|Label3=Mangel|Desc1=Fenster|SubDesc1=Rahmen|RB1Value=3|TXT1Value=Griff locker",
         "Fenster Mangel Rahmen Griff locker"},
        {"Typ=32|Label2=alt|Label4=undicht|Desc1=Spüle|RBZ1Value=2|CB2Z1Value=true",
         "Spüle alt, undicht"},
        {"Typ=57|Desc1=Heizung|RB3Desc1=kalt|RBGValue1=3", "Heizung kalt"},
        {"Typ=28|Label1=Bad|Label3=Flur|Desc1=Melder|CB1Z1=true|CB3Z1=true", "Melder Bad, Flur"},
        {"Typ=60|Desc1=Herd|CB2Desc1=geprüft|CB2Value1=true", "Herd geprüft"},
        {"Typ=10|Desc1=Halter|TXT1=&lt;b>", "Halter <b>"},
        {"Typ=64|TXTValue=<p>Erstens</p><p>zweitens</p>", "Erstens zweitens"},
        {"Typ=9|VornameTXT=Jörg|NachnameTXT=Meißner|PLZTXT=04177",
         "Name Jörg Meißner Anschrift 04177"},
        {"Typ=6|TXT1=Flur|TXT2=1-4471/02|TXT3=20418.7",
         "Bezeichnung Flur Zählernummer 1-4471/02 Zählerstand 20.418,7"},
        {"Typ=80|TXT1=3.2|TXT2=7741-203|TXT3=412|TXT4=2021|TXT5=-0.5",
         "Bezeichnung 3.2 Zählernummer 7741-203 Zählerstand 412 Eichjahr 2021 Zweiter Zählerstand "
         "-0,5"},
        {"Typ=64|TXTValue=<p>Wohnung 3.2: 219.90 € netto, 20418.7 kWh, 1.5%</p>",
         "Wohnung 3.2: 219,90 € netto, 20.418,7 kWh, 1,5%"},
        {"Typ=118|URL=http://127.0.0.1:8080/pictures/Haus%C3%B6rdnung.png?v=2",
         "Vorgelegtes Dokument Hausördnung.png"},
        {"Typ=70|Foto1=file:///lost.jpg", "Ein Foto dieser Seite konnte nicht gelesen werden."},
        {"Typ=141|Desc=Schaden?|Label2=Ja|RBValue=2|RBBilder=2|Desc1TXT=Tür|Betrag1TXT=80.5",
         "Schaden? Ja Tür 80,50 €"},
        {"Typ=141|Label2=Ja|RBValue=2|RBBilder=2|Betrag1TXT=1.200.50", "Ja Betrag 1.200.50"},
        {"Typ=35|Desc1=|CB1Value=true", "Feld 1 Ja"},
        {"Typ=106|Desc1=Schlüssel|Betrag1=617.25|Step1Value=2",
         "Position Anzahl Einzelpreis Betrag Schlüssel 2 617,25 € 1.234,50 € Summe 1.234,50 €"},
        {"Typ=125|Betrag1=0.1|Betrag2=0,2", "Position Wert 0,1 0,2 Summe 0,3"},
        {"Typ=22|Desc1=Haustür|Step1Value=3", "Haustür 3"},
        {"Typ=20|Desc1=Lage|Label4=gut|Slider1Value=4", "Lage gut (4 von 5)"},
        {"Typ=66|Desc=Termin|Datum=05.03.2027|Uhrzeit=07:05:00", "Termin 05.03.2027, 07:05 Uhr"},
        {"Typ=47|TimerS=3725", "Gemessene Zeit 1 Std. 2 Min. 5 Sek."},
        {"Typ=126|GPSLat=51.34|GPSLng=-12.3|GPSOkay=1",
         "Position 51,34000° N, 12,30000° W Am Zielort aufgenommen Ja"},
        {"Typ=123|GPSLat=-|GPSStatus=kein Senosor", "Position keine Angabe Ortung kein Sensor"},
        {"Typ=14|Sub=Leipzig|Signature=", "nicht unterschrieben Leipzig"},
        {"Typ=74|CBAreas=<CB1/><CB2/>|CBValues=<CB2>true</CB2>",
         "Kein Bild vorhanden. Auswahl Bereich 2"},
    };
    // All cases go into one document, each under a numbered title by which its answer is found
    // again.
    QString pages;
    for (int n = 0; const auto& each : cases)
        pages += page(QString("Titel=Frage %1:|").arg(n++) + each.first);
    const QString text = print(pages);

    // Takes the text after the title and compares just as much of it as is expected, so what
    // follows does not matter. The colon keeps "Frage 1" from matching "Frage 10".
    for (int n = 0; const auto& [keys, words] : cases)
        EXPECT_EQ(text.section(QString("Frage %1: ").arg(n++), 1).left(words.size()), words)
            << keys;
    EXPECT_TRUE(text.contains("Lukasz Yilmaz"));
}

TEST_F(DemoPdf, KnowsEveryPageTypeAndLeavesOutWhatWasNotShown)
{
    QString pages;
    for (int type = 0; type <= 145; ++type)
        pages += page(QString("Typ=%1").arg(type));
    // The word "geheim" stands where nothing may be printed: on a page that was not shown, in a
    // field that the answer leaves closed, and under an empty label.
    pages += page("Typ=4|Show=false|Chapter=geheim|Titel=geheim|TXTValue=geheim");
    pages += page("Typ=130|Chapter=Schäden|RBValue=1|RBBilder=2|TXT=geheim");
    pages += page("Typ=3|Desc1=|TXT1Value=geheim");
    // Prompts in brackets that nobody wrote over are no answers and must not appear either.
    pages += page("Typ=41|TXTValue=(Bemerkungen)") + page("Typ=26|TXT1=(Bemerkung)");

    const QString text = print(pages);
    // Of the types from 0 to 145 just one may be called unknown.
    EXPECT_EQ(text.count("ist unbekannt"), 1);
    // "undefined", "NaN" and "null" are what a script prints for a value it did not find.
    // "(Bemerkung" has no closing bracket, so that it matches both prompts.
    for (const char* word : {"geheim", "(Bemerkung", "undefined", "NaN", "null", "false"})
        EXPECT_FALSE(text.contains(word)) << word;
}

TEST_F(DemoPdf, LongTextsAndListsGoOnOverNumberedPagesAndLoseNothing)
{
    // Too long for the footer, which has to cut it at the end of a word.
    order.root["ProtokollName"] =
        "Wohnungsübergabe bei Auszug mit Zählerablesung und "
        "Schlüsselrückgabe – Vorderhaus Lindenstraße 1, Wohnung 3.2 links";
    QString items;
    for (int n = 1; n <= 120; ++n)
        items += QString("<ITEM><LDBT>Stuhl</LDBT><LDBD>%1</LDBD><LDBV>2</LDBV></ITEM>").arg(n);
    const QString text = print(page("Typ=3|Desc1=Lang|TXT1Value=" + QString("Wort ").repeated(1000))
                                   + page("Typ=113") + page("Typ=115"),
                               "<LocalDatabase><ItemTitel>Möbel</ItemTitel><ITEMS>" + items
                                   + "</ITEMS></LocalDatabase>");

    // Exact counts show that a page break neither swallows nor repeats a word or a row.
    EXPECT_EQ(text.count("Wort"), 1000);
    EXPECT_EQ(text.count("Stuhl"), 120);
    EXPECT_GT(text.count("Möbel"), 2) << "the table's head is repeated";
    // The footer has "Seite " once per sheet, so counting it gives the number of sheets.
    const auto sheets = text.count("Seite ");
    EXPECT_TRUE(text.contains(QString("Seite %1 von %1").arg(sheets)));
    const QStringList lines = footers();
    // Stops the test on a mismatch, as the loop below reads one line for each sheet.
    ASSERT_EQ(lines.size(), sheets);
    for (int n = 1; n <= sheets; ++n)
        EXPECT_EQ(lines[n - 1], QString("Wohnungsübergabe bei Auszug mit Zählerablesung und "
                                        "Schlüsselrückgabe – Vorderhaus Lindenstraße… · "
                                        "Abnahme_17 Seite %1 von %2")
                                    .arg(n)
                                    .arg(sheets));
}

TEST_F(DemoPdf, ATotalGoesOverAPageBreakOnlyWithARowOfTheTable)
{
    // The second text is the table's head as sheets() gives it, with one blank between the
    // columns.
    const std::pair<QString, QString> tables[] = {
        {"Typ=25|Desc1=Tür|Betrag1=80|Desc2=Fenster|Betrag2=20", "Position Betrag"},
        {"Typ=106|Desc1=Schlüssel|Betrag1=20|Step1Value=2|Desc2=Karte|Betrag2=5|Step2Value=1",
         "Position Anzahl Einzelpreis Betrag"},
        {"Typ=125|Desc1=Fläche|Betrag1=12.5|Desc2=Keller|Betrag2=4", "Position Wert"},
    };
    for (const auto& [keys, head] : tables) {
        // Counts later sheets that carry the table's head. If it stayed 0, no table would have
        // reached the foot of the first sheet and the checks in the loop would prove nothing.
        int broken = 0;
        // Each line of text before the table moves its end a little further down, past the foot
        // of the first sheet.
        for (int lines = 16; lines <= 31; ++lines) {
            print(page("Typ=64|TXTValue=" + QString("<p>Zeile</p>").repeated(lines)) + page(keys));
            const QStringList texts = sheets();
            // Over all sheets together, so a total lost or printed twice at the break is found.
            EXPECT_EQ(texts.join('\n').count("Summe"), 1) << keys << lines;
            for (const QString& sheet : texts.mid(1)) {
                broken += sheet.contains(head);
                // A head with the total right under it would be a total that went over without a
                // row.
                EXPECT_FALSE(sheet.contains(head + "\nSumme")) << keys << lines;
            }
        }
        EXPECT_GT(broken, 0) << "the table goes on over a page break" << keys;
    }
}

TEST_F(DemoPdf, ColumnsSideBySideStandPlainlyApartAtEveryTextSize)
{
    // Two em of the 9 pt text, the largest that stands in a cell.
    constexpr double columnGap = 18;
    // Narrow words fill each line of the column on the left to within a few points of its end.
    const QString filler = QString("il ").repeated(80);
    // The filler takes the place of all four %1, so the title, the index heading and both of their
    // cells wrap at the full width of their columns.
    const QString items = "<LocalDatabase><ItemTitel>%1</ItemTitel><ItemIndex>%1</ItemIndex>"
                          "<ItemNr>Nummer</ItemNr><ITEMS><ITEM><LDBT>%1</LDBT><LDBI>%1</LDBI>"
                          "<LDBD>Fach</LDBD><LDBV>2</LDBV></ITEM></ITEMS></LocalDatabase>";
    // A layout in which the filler stands to the left of a known word. The distance before that
    // word is what gets measured.
    struct Case {
        QString keys;
        QString blocks;
        /// The first word of the column on the right.
        QString next;
        /// How many lines have it there.
        int times = 1;
    };
    const Case cases[] = {
        // A question at 9 pt beside its answer at 9 pt, bold or plain.
        {"Typ=2|Desc1=%1|CB1Value=true", {}, "Ja"},
        {"Typ=2|Desc1=%1", {}, "Nein"},
        // At 9 pt beside 8 pt, and at 8 pt beside 8 pt.
        {"Typ=3|Desc1=%1", {}, "keine"},
        {"Typ=3|SubDesc1=%1", {}, "keine"},
        // The second line of a question, at 8 pt, beside the remark's first at 9 pt.
        {"Typ=109|Label1=alt|Desc1=Fenster|SubDesc1=%1|RB1Value=1|TXT1Value=Rahmen", {}, "Rahmen"},
        // The columns of a table: the heads at 8 pt, bold, and the rows at 9 pt.
        {"Typ=113", items, "Nummer"},
        {"Typ=113", items, "Fach"},
        {"Typ=113", items, "il", 2},
    };
    for (const auto& [keys, blocks, next, times] : cases) {
        // A text without %1, such as "Typ=113" or empty blocks, comes through arg() unchanged.
        print(page(keys.arg(filler)), blocks.arg(filler));
        const QList<Word> all = words();
        int measured = 0;
        for (const Word& right : all) {
            if (right.text != next)
                continue;
            // The nearest word to its left on the same line.
            const Word* left = nullptr;
            for (const Word& word : all) {
                // Bottoms less than 2 points apart count as one line, as boxes of 8 pt and 9 pt
                // text beside each other need not end at the same height. Among the words that end
                // before this one begins, the one that reaches furthest right wins.
                if (word.sheet == right.sheet && qAbs(word.box.bottom() - right.box.bottom()) < 2
                    && word.box.right() <= right.box.left()
                    && (!left || word.box.right() > left->box.right()))
                    left = &word;
            }
            // A word space within one column's text is no gap between columns.
            if (!left || right.box.left() - left->box.right() < 4)
                continue;
            // Counts the gaps found, as a word that is missing or has no neighbour would otherwise
            // pass without any comparison.
            ++measured;
            EXPECT_GE(right.box.left() - left->box.right(), columnGap)
                << keys << " before " << next;
        }
        EXPECT_GE(measured, times) << keys << " before " << next;
    }
}

TEST_F(DemoPdf, AQuestionKeepsItsAnswerAndRemarkAndNoGridEndsAloneOnASheet)
{
    // A grid of eight rows with a remark below it, long enough to be broken by the foot of a
    // sheet.
    QString grid = "Typ=48|Titel=Fenster je Raum|Label1=gut|TXTValue=Griffe fehlen";
    for (int n = 1; n <= 8; ++n)
        grid += QString("|Desc%1=Reihe %1: Fenster, Rahmen, Dichtungen und Beschläge|RB%1Value=1")
                    .arg(n);
    const QString questions =
        page("Typ=144|Titel=Kellerabteil geräumt?|RBValue=2|TXT=Ein Regal bleibt mit Zustimmung "
             "der Genossenschaft im Keller stehen, die Mietpartei holt zwei Fahrräder und drei "
             "Kisten mit Büchern bis zum Ende der Woche ab, den Schlüssel des Vorhängeschlosses "
             "gibt sie dabei an die Hausmeisterin")
        + page("Typ=138|Titel=Vollmacht vorgelegt?|Vorname=Jörg|Nachname=Meißner|RBValue=1|TXT="
               "Im Original vorgelegt, eine Kopie des Personalausweises der Bevollmächtigten liegt "
               "bei")
        + page(grid) + page("Typ=4|Chapter=Schlüssel|Titel=Übergabe|TXTValue=Alle Schlüssel");
    // Together with the question, on the same sheet.
    const std::pair<QString, QString> together[] = {
        {"Kellerabteil geräumt?", "Antwort Nein"},
        {"Kellerabteil geräumt?", "Bemerkung Ein Regal"},
        {"Vollmacht vorgelegt?", "Name Jörg Meißner"},
        {"Vollmacht vorgelegt?", "Bemerkung Im Original"},
        {"Fenster je Raum", "Reihe 2:"},
        {"Reihe 7:", "Reihe 8:"},
        {"Reihe 8:", "Bemerkung Griffe fehlen"},
    };
    int broken = 0;
    // Each line of text before them moves the questions a little further down, so that the foot
    // of a sheet falls in turn beside each of their rows.
    for (int lines = 1; lines <= 62; ++lines) {
        // One paragraph with line breaks, so that each round adds the height of a single line.
        print(page("Typ=64|TXTValue=<p>" + QString("Zeile<br/>").repeated(lines) + "</p>")
              + questions);
        const QStringList texts = sheets();
        // Gives the first sheet with these words, counted from 0, or -1 if there is none.
        const auto sheetOf = [&texts](const QString& words) {
            for (int n = 0; n < texts.size(); ++n)
                if (texts[n].contains(words))
                    return n;
            return -1;
        };
        for (const auto& [first, second] : together) {
            // Has to be checked by itself: if both texts were missing, -1 would equal -1 and the
            // comparison below would pass.
            EXPECT_GE(sheetOf(second), 0) << second;
            EXPECT_EQ(sheetOf(second), sheetOf(first)) << second << " after " << lines << " lines";
        }
        // The first sheet begins with the filling lines; a later one that begins with a remark has
        // lost the question to the sheet before.
        for (const QString& sheet : texts.mid(1))
            EXPECT_FALSE(sheet.startsWith("Bemerkung")) << lines << " lines";
        // Counts the rounds in which the grid really was broken. The pairs above then show that at
        // least two rows stand on either side of a break.
        broken += sheetOf("Reihe 1:") != sheetOf("Reihe 8:");
    }
    EXPECT_GT(broken, 0) << "the grid goes on over a page break";
}

TEST_F(DemoPdf, TheDemoTemplatesKeepATypeNumberAndAMeasureOnOneLine)
{
    // Finds a line that ends in "(Typ", with its number gone to the next one, or a line that
    // begins with a unit, as when "12 cm" is torn apart. The unit has to be followed by a blank, a
    // point, a comma or the line's end, so a word like "Gradient" does not count.
    static const QRegularExpression torn(R"(\(Typ$|^(cm|mm|Grad|%|€)([ ,.]|$))");
    for (const char* name : {"Seitentypen", "Langtexte"}) {
        order.document = {files::read(sourcePath(QString("demo/templates/%1.xml").arg(name)))};
        pdfModule::run(order);
        for (const QString& sheet : sheets()) {
            for (const QString& line : sheet.split('\n'))
                EXPECT_FALSE(line.contains(torn)) << name << ": " << line;
        }
    }
}

TEST_F(DemoPdf, TheFooterKeepsToOneLineAndALongTitleGivesWayAtAWordEnd)
{
    // The word has 25 letters, so this one has 125. The cut expected below, after 87, is three
    // whole words and "Wohnungsüber", which ends at a syllable.
    const QString word = QString("Wohnungsübergabeprotokoll").repeated(5);
    // Eighteen times "und" is as many as fit.
    const QString filler = "Abnahme der Wohnung" + QString(" und").repeated(18);
    // An empty title takes the dot between title and file name with it. Where "– Vorderhaus" does
    // not fit, the dash goes too, so that none is left hanging before the ellipsis.
    const std::pair<QString, QString> cases[] = {
        {"Wohnungsabnahme", "Wohnungsabnahme · Abnahme_17"},
        {"", "Abnahme_17"},
        {filler + " und", filler + "… · Abnahme_17"},
        {filler + " – Vorderhaus", filler + "… · Abnahme_17"},
        {"Übergabe " + word, "Übergabe… · Abnahme_17"},
        // A word too long for the line alone gives way at a syllable.
        {word, word.left(87) + "… · Abnahme_17"},
    };
    for (const auto& [title, footer] : cases) {
        order.root["ProtokollName"] = title;
        print(page("Typ=2|Desc1=Keller"));
        // The list has one entry, so this also shows that the page took a single sheet.
        EXPECT_EQ(footers(), QStringList(footer + " Seite 1 von 1")) << title;
    }
}

TEST_F(DemoPdf, MarkingsAreasAndMarkersLieWhereTheyWereMade)
{
    // Each is drawn at three quarters of the picture's width and half of its height. In the
    // editor the picture spans (54, 409) to (746, 755); on a page areas and markers count in its
    // own pixels, however large it is.
    for (const char* keys : {
             "Typ=70|Foto1=file:///foto.jpg|Overlay1=S;563;582;1,M;;x,M;583;582;1,S;1;1;1,M;9;9;1",
             "Typ=72|ResBild=Plan|Overlay=S;573;582;1",
             "Typ=142|URL=http://localhost/foto.png|Overlay=S;573;582;1",
             "Typ=73|ResBild=Plan|RBAreas=<RB1>250,50,350,150,0xFF0000</RB1>|RBGValue=1",
             "Typ=76|ResBild=Plan|ButColor=16711680|Points=288,158",
             "Typ=73|ResBild=Gross|RBAreas=<RB1>1150,350,1250,450,0xFF0000</RB1>|RBGValue=1",
             "Typ=76|ResBild=Gross|ButColor=16711680|Points=1188,458",
             "Typ=77|Foto1=file:///foto.jpg|ButColor=16711680|Points=507,476",
         }) {
        print(page(keys));
        // The deviations across and down add up, and may come to three hundredths of the picture
        // together.
        EXPECT_LE((redSpot() - QPoint(75, 50)).manhattanLength(), 3) << keys;
    }
}

TEST_F(DemoPdf, SurvivesAGarbageCollectionAtAnyMoment)
{
    // Makes Qt's script engine collect garbage at its allocations, so that a value which nothing
    // keeps alive is lost at once and not by chance. It has to be set before print() starts an
    // engine.
    qputenv("QV4_MM_AGGRESSIVE_GC", "1");
    // Takes the setting back however the test ends, as other tests may run in the same process.
    const auto restore = qScopeGuard([] { qunsetenv("QV4_MM_AGGRESSIVE_GC"); });
    const QString pages = page("Typ=2|Desc1=Keller") + page("Typ=24") + page("Typ=109");
    EXPECT_EQ(print(pages.repeated(4)).count("Keller"), 4);
}
