#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/Cp1252.h"
#include "platform/text/Hyphenator.h"
#include "support/Testing.h"

TEST(PdfWriter, ALetterOutsideTheCodePageBecomesItsNearestLatinOne)
{
    const std::pair<QString, QByteArray> cases[] = {
        {"Größe 5 € „Š“", "Gr\xF6\xDF"
                          "e 5 \x80 \x84\x8A\x93"},
        {"Yılmaz İpek Łukasz Đorđević", "Yilmaz Ipek Lukasz Dordevic"},
        {"Nguyễn Dvořák", "Nguy\xEAn Dvor\xE1k"},
        {"Mu\u0308ller", "M\xFCller"},
        {"Шевченко Νίκος", "Schevtschenko Nikos"},
        {"a\tb\u200B\u0001 −3 😀 中", "a b -3 ? ?"},
        {"Zäh\u00ADler", "Z\xE4hler"},
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(toCp1252(text), bytes) << text;
}

TEST(PdfWriter, WrapsBetweenWordsAndBreaksOnlyAWordThatFitsNoLine)
{
    const Hyphenator hyphenator;
    const PdfWriter writer(hyphenator);
    const PdfFont font{.size = 10};
    // In Helvetica every digit and the euro sign are 0.556 of the font's size wide.
    EXPECT_DOUBLE_EQ(writer.textWidth("0€", font), 11.12);
    EXPECT_EQ(writer.wrap("11 22 333-444\r\n\n55555555 6", font, 34),
              QStringList({"11 22", "333-", "444", "", "555555", "55 6"}));
}

TEST(PdfWriter, BreaksAnAddressThatFitsNoLineOnlyAfterItsJoints)
{
    const Hyphenator hyphenator;
    const PdfWriter writer(hyphenator);
    const PdfFont font{.size = 10};
    // One that fits a line of its own goes there whole, not broken at its own hyphens.
    const QString mail = "info@wohnbau-lindenhof.de";
    EXPECT_EQ(writer.wrap("Post an " + mail, font, writer.textWidth(mail, font)),
              QStringList({"Post an", mail}));
    EXPECT_EQ(writer.wrap("www.wohnbau-lindenhof.de", font, writer.textWidth("www.wohnbau", font)),
              QStringList({"www.", "wohnbau-", "lindenhof.de"}));
    EXPECT_EQ(writer.wrap("Siehe https://wohnbau.example/mieter/formulare bitte", font,
                          writer.textWidth("Siehe https://wohnbau.example/mie", font)),
              QStringList({"Siehe https://wohnbau.example/", "mieter/formulare bitte"}));

    // At every width, each line but the last ends in a joint, and the lines give back the address
    // with no sign added. A part wider than the line is broken where it must.
    const QStringList parts = {"maximiliane.",    "schulze-",  "wittenberg@",
                               "hausverwaltung-", "beispiel.", "example"};
    const QString address = parts.join("");
    double widestPart = 0;
    for (const QString& part : parts)
        widestPart = std::max(widestPart, writer.textWidth(part, font));
    for (double width = writer.textWidth("E-Mail:", font); width < writer.textWidth(address, font);
         width += 0.5) {
        const QStringList lines = writer.wrap("E-Mail: " + address, font, width);
        QString joined;
        for (const QString& line : lines) {
            EXPECT_LE(writer.textWidth(line, font), width) << line.toStdString();
            if (&line != &lines.last() && line != "E-Mail:" && width >= widestPart) {
                EXPECT_TRUE(QString("@.-/").contains(line.back()))
                    << line.toStdString() << " at " << width;
            }
            joined += line;
        }
        EXPECT_EQ(joined.remove(' '), "E-Mail:" + address) << width;
    }
}

TEST(PdfWriter, BreaksAGermanWordOnlyAtItsSyllablesAndDrawsTheHyphen)
{
    const Hyphenator hyphenator;
    const PdfWriter writer(hyphenator);
    const PdfFont font{.size = 9, .bold = true};
    const QString word = "Gewährleistungsanspruch";
    const QStringList syllables = {"Ge", "währ", "leis", "tungs", "an", "spruch"};
    QList<qsizetype> syllableEnds;
    for (qsizetype end = 0; const QString& syllable : syllables)
        syllableEnds << (end += syllable.size());

    // A cell exactly as wide as a part and its hyphen; and one a hair too narrow for the hyphen.
    const double part = writer.textWidth("Gewährleistungs-", font);
    EXPECT_EQ(writer.wrap(word + " fällig", font, part),
              QStringList({"Gewährleistungs-", "anspruch fällig"}));
    EXPECT_EQ(writer.wrap(word, font, part - 0.5), QStringList({"Gewährleis-", "tungsanspruch"}));

    for (double width = writer.textWidth("spruch", font); width < writer.textWidth(word, font);
         width += 0.5) {
        const QStringList lines = writer.wrap(word, font, width);
        QString joined;
        for (const QString& line : lines) {
            EXPECT_LE(writer.textWidth(line, font), width) << line.toStdString();
            EXPECT_EQ(line.endsWith('-'), &line != &lines.last()) << line.toStdString();
            joined += line.chopped(line.endsWith('-') ? 1 : 0);
            EXPECT_TRUE(syllableEnds.contains(joined.size()))
                << line.toStdString() << " at " << width;
        }
        EXPECT_EQ(joined, word);
    }

    // A syllable wider than the line breaks where it must, and an author's hyphens are kept.
    EXPECT_EQ(writer.wrap("Spruch", font, writer.textWidth("Spru", font)),
              QStringList({"Spru", "ch"}));
    EXPECT_EQ(writer.wrap(QString("Zähler%1stand").arg(QChar(0x00AD)), font, 40),
              QStringList({"Zähler-", "stand"}));
}
