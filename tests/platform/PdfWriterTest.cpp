#include "platform/pdf/PdfWriter.h"
#include "platform/pdf/Cp1252.h"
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
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(toCp1252(text), bytes) << text;
}

TEST(PdfWriter, WrapsBetweenWordsAndBreaksOnlyAWordThatFitsNoLine)
{
    const PdfWriter writer;
    const PdfFont font{.size = 10};
    // In Helvetica every digit and the euro sign are 0.556 of the font's size wide.
    EXPECT_DOUBLE_EQ(writer.textWidth("0€", font), 11.12);
    EXPECT_EQ(writer.wrap("11 22 333-444\r\n\n55555555 6", font, 34),
              QStringList({"11 22", "333-", "444", "", "555555", "55 6"}));
}
