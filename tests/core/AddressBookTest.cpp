/*
 * Checks how an AddressBook cuts its bytes into records and fields, how it treats a byte order
 * mark, and how own addresses are laid out in the columns of a ColumnMap. The tests compare whole
 * records, which recordsOf collects by index.
 */
#include "core/data/AddressBook.h"
#include "support/Testing.h"

#include <QStringEncoder>

namespace {

QList<AddressRecord> recordsOf(const AddressBook& book)
{
    QList<AddressRecord> records;
    for (qsizetype index = 0; index < book.size(); ++index)
        records.append(book.record(index));
    return records;
}

} // namespace

TEST(AddressBook, SplitsExactlyAtTheSeparators)
{
    // Every text of up to seven of the characters that matter, against the plain way to split.
    QStringList texts = {""};
    // The list grows while it is walked. Texts come in order of length, so the first one of seven
    // characters ends the loop after all shorter ones have been extended.
    for (qsizetype next = 0; texts[next].size() < 7; ++next) {
        for (const char character : {'|', '=', '-', ' '}) {
            const QString text = texts[next] + character;
            // Records are cut before fields, which matters where separators overlap: \"|-|=|\"
            // splits into \"|-\" and an empty record, with no field separator left.
            QList<AddressRecord> expected;
            for (const QString& record : text.split("|=|"))
                expected.append(record.split("|-|"));
            ASSERT_EQ(recordsOf(AddressBook(text.toUtf8())), expected) << text;
            texts += text;
        }
    }
    // Tested apart because split would give one empty record for an empty text, whereas the book
    // must have none.
    EXPECT_EQ(AddressBook("").size(), 0);
}

TEST(AddressBook, FollowsAByteOrderMark)
{
    for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16BE}) {
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        const AddressBook book(encoder.encode(u"7|-|Jörg"));
        EXPECT_EQ(book.record(0), (AddressRecord{"7", "Jörg"}));
    }
}

TEST(AddressBook, PutsOwnAddressesIntoTheLandlordsColumns)
{
    const ColumnMap columns =
        ColumnMap::parse("PER_NAME1|-|1|=|PER_VORNAME|-|1|=|PER_NAME1|-|3|=|KONTONUMMER|-|0|=|"
                         "PER_ORT|-|2000000000|=|PER_EMAIL|-|-1|=|");
    // The numbers are positions. Column 1 is named twice and the later name wins, column 2 stays
    // empty as a gap, and the huge and the negative number are dropped.
    EXPECT_EQ(columns.TranslateNrStr, (QStringList{"KONTONUMMER", "PER_VORNAME", "", "PER_NAME1"}));

    AddressBook book("1|-|Anna");
    book.appendOwn({.Idd = 1, .PER_VORNAME = "Gone"}, columns);
    book.appendOwn({.Idd = 2, .PER_NAME1 = "A|-|B", .PER_ORT = "Taucha", .KONTONUMMER = "5"},
                   columns);
    book.removeOwn(1);
    // removeOwn(1) must spare the landlord's record that also starts with 1. The first field holds
    // Idd although column 0 is named KONTONUMMER, PER_ORT has no column and is left out, and a
    // separator inside a name does not split it.
    EXPECT_EQ(recordsOf(book), (QList<AddressRecord>{{"1", "Anna"}, {"2", "", "", "A|-|B"}}));
    EXPECT_FALSE(book.isOwn(0));
    EXPECT_TRUE(book.isOwn(1));
}
