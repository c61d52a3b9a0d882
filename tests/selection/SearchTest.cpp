/*
 * Checks which records the address search and the protocol search find, and in which order, by
 * comparing lists of positions. Addresses are searched through an index built from a book of
 * landlord's and own records, protocols and templates directly in their lists of rows.
 */
#include "selection/search/AddressIndex.h"
#include "selection/search/ProtocolSearch.h"
#include "support/Testing.h"

using Places = std::vector<int>;

TEST(AddressSearch, FindsByNameStreetAndContract)
{
    using enum AddressIndex::Filter;
    // These five records take the positions 0 to 4, and the own ones added below 5 and 6. Without
    // a text the landlord filter gives only 0 and 1: the ids 1000, 7 and x do not pass it.
    AddressBook book("1001|-|Anna|-|Meier|-|Hauptstr. 5|-|V1|=|"
                     "1002|-|Jörg|-|MÜLLER|-|Meierhof 2|-|MEIER|=|"
                     "1000|-|Leerstand|-|Haus 3|-|Am Haupt weg|-|LEER|=|"
                     "7|-|Ute|-|Haupt|-|Meiergasse (alt)|-|V7|=|"
                     "x|-|Kurz");
    const ColumnMap columns =
        ColumnMap::parse("PER_VORNAME|-|1|=|PER_NAME1|-|2|=|PER_STRASSE|-|3|=|VER_NR|-|4");
    // Own ids come from the table's sequence: they may equal a landlord's and pass 1000.
    book.appendOwn({.Idd = 7, .PER_NAME1 = "Zorn", .PER_STRASSE = "Ring 1"}, columns);
    book.appendOwn({.Idd = 1500, .PER_NAME1 = "Zorn", .PER_STRASSE = "Ring 2"}, columns);
    const AddressIndex index(book, columns);
    // For "meier", 0 matches by surname, 1 by street and again by contract number, and 3 by
    // street. Blanks around a name are dropped, but "v7 " no longer equals the contract number V7.
    // "erhau" finds nothing although Meier and Hauptstr. stand side by side: a match does not run
    // across two fields.
    const std::tuple<QString, AddressIndex::Filter, Places> cases[] = {
        {"", All, {0, 1, 2, 3, 4, 5, 6}},
        {"", Landlord, {0, 1}},
        {"", Own, {5, 6}},
        {"zorn.ring", Landlord, {}},
        {" müller ", All, {1}},
        {"anna", All, {}},
        {"erhau", All, {}},
        // The contract number passes every filter, and lists a record a second time.
        {"meier", All, {0, 1, 1, 3}},
        {"v7", Landlord, {3}},
        {"v7 ", All, {}},
        // Only the first blank is a gap.
        {"ha str", All, {0}},
        {"a t w", All, {2}},
        {"a h w", All, {}},
        {"(alt)", All, {3}},
        {"m*r", All, {}},
        // Two parts go to name and street, either way round.
        {" Meier . Haupt ", All, {0, 3}},
        {"Meier.Meier", All, {}},
        {"Meier.Hauptstr. 5", All, {0}},
        {".", Own, {5, 6}},
        // Only a search for vacancies sees the first name.
        {"3leer", All, {2}},
        {"leer", All, {2}},
        {"leer.weg", All, {2}},
    };
    for (const auto& [text, filter, places] : cases)
        EXPECT_EQ(index.search(text, filter), places) << text;

    // Without columns all 7 records are still listed, but there is nothing to search in, not even
    // the id at the front.
    const AddressIndex withoutColumns(book, ColumnMap());
    EXPECT_EQ(withoutColumns.search("", All).size(), 7);
    EXPECT_EQ(withoutColumns.search("1001", All), Places());
}

TEST(AddressSearch, TheTextStoredForANewAddressFindsIt)
{
    const ColumnMap columns = ColumnMap::parse("PER_NAME1|-|1|=|PER_STRASSE|-|2");
    const std::pair<QString, QString> addresses[] = {
        {"Schmidt", "Ring 1"},
        {"Dr. Schmidt", "Hauptstr. 5"},
        {"Dr.Schmidt jr.", "Weg 2"},
        {"Leermann", "Am Leer 1"},
        {"Öz . Ünal", "Str. d. 17. Juni"},
        {"...", "a.b.c"},
        {" ", " "},
    };
    for (const auto& [surname, street] : addresses) {
        // The landlord's Dr. Schmidt at position 0 must be filtered out; the own address is at
        // position 1 each time.
        AddressBook book("1001|-|Dr. Schmidt|-|Ring 1");
        book.appendOwn({.Idd = 1, .PER_NAME1 = surname, .PER_STRASSE = street}, columns);
        const QString text = AddressIndex::searchFor(surname, street);
        EXPECT_EQ(AddressIndex(book, columns).search(text, AddressIndex::Filter::Own), Places{1})
            << text;
    }
    // The first point separates name and street, so the surname must not bring one along; the
    // street may keep its own.
    EXPECT_EQ(AddressIndex::searchFor("Dr. Schmidt", "Hauptstr. 5"), "Schmidt.Hauptstr. 5");
}

TEST(ProtocolSearch, GivesEachTermAFieldOfItsOwn)
{
    const QList<InWorkRow> rows{
        {.ProtokollName = "Einzug", .PER_NAME1 = "Meier", .PER_STRASSE = "Hauptstr. 5"},
        {.ProtokollName = "Meier-Übergabe", .PER_NAME1 = "Öz", .PER_STRASSE = "Einzugsweg"},
        {.ProtokollName = "Einzug Meier", .PER_VORNAME = "Haupt"},
    };
    // The third row has Einzug and Meier in a single field, so "Meier.Einzug" passes it over,
    // while the second has them in title and street. "haupt" does not find the third row either,
    // as first names are not searched.
    const std::pair<QString, Places> cases[] = {
        {"", {0, 1, 2}},          {"ÖZ", {1}},
        {"haupt", {0}},           {"Meier.Einzug", {0, 1}},
        {"Meier.Haupt.Ein", {0}}, {"ein.meier.Hauptstr. 5", {0}},
    };
    for (const auto& [text, places] : cases)
        EXPECT_EQ(protocolSearch::inWork(rows, text), places) << text;

    const QList<TemplateRow> templates{{.Titel = "Einzug 2.0"}, {.Titel = "Einzug 210"}};
    // In this search a point is plain text that separates no terms, so "2.0" does not match 210.
    EXPECT_EQ(protocolSearch::templates(templates, "EIN 2.0"), Places{0});
}
