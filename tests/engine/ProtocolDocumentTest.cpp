/*
 * Parses short XML texts with ProtocolDocument and checks what reading, writing, snapshots and
 * SetCommandXML make of them. Several tests go through serialise(), because the saved text has to
 * show every change and stay readable.
 */
#include "engine/document/ProtocolDocument.h"
#include "platform/Failure.h"
#include "support/Testing.h"

#include <QXmlStreamReader>

TEST(ProtocolDocument, ReadingDropsOnlyCommentsDeclarationsAndOuterBlanks)
{
    const auto document = ProtocolDocument::parse(
        "\xEF\xBB\xBF<?xml version='1.0'?><!-- a & b --><P v='1 &lt; 2'><General>\n"
        "<A>  Tür &amp; &#x54;or\n</A><B><![CDATA[ <b>&</b> ]]></B><?pi x?><C> </C>"
        "<D>sehr <b>gut</b> so</D></General><Pages><Page><PageId>a</PageId></Page></Pages></P>");

    // Block names match in either case, and "GEN" stands for the General element.
    EXPECT_EQ(document.GetValue("gen", "A"), "Tür & Tor");
    EXPECT_EQ(document.GetValue("GEN", "B"), "<b>&</b>");
    // A key that mixes text and elements comes back as markup, its own tag included.
    EXPECT_EQ(document.GetValue("GEN", "D"), "<D>sehr <b>gut</b> so</D>");
    EXPECT_EQ(document.GetValue("nowhere", "A"), "");
    // C holds only a blank and counts as empty. E does not exist, and a missing key is not an
    // empty one.
    EXPECT_TRUE(document.General().isEmpty("C"));
    EXPECT_FALSE(document.General().isEmpty("E"));
    // D stays on one line, since indenting inside mixed text would add blanks to its value.
    EXPECT_EQ(document.serialise(), R"(<P v="1 &lt; 2">
  <General>
    <A>Tür &amp; Tor</A>
    <B><![CDATA[<b>&</b>]]></B>
    <C />
    <D>sehr <b>gut</b> so</D>
  </General>
  <Pages>
    <Page>
      <PageId>a</PageId>
    </Page>
  </Pages>
</P>
)");
}

TEST(ProtocolDocument, WhatIsNotWellFormedIsRefused)
{
    // These 300 levels are closed properly, so only their depth can be the reason for refusing
    // them.
    const QByteArray deep = QByteArray("<a>").repeated(300) + QByteArray("</a>").repeated(300);
    for (const QByteArray& text :
         QByteArrayList{"", "text", "<a><b></a>", "<a><b/>", "<a/><a/>", "<a/>rest", "<a>x & y</a>",
                        "<a>&nbsp;</a>", "<a>&#1;</a>", "<a>&#xD800;</a>", "<a>\x01</a>",
                        "<a>\xFC</a>", "<a>\uFFFF</a>", QByteArray("<a/>\0\0", 6),
                        "<a b='1' b='2'/>", "<a b='<'/>", "<a×/>", deep})
        EXPECT_THROW(ProtocolDocument::parse(text), Failure) << text.left(30).constData();
}

TEST(ProtocolDocument, AWriteLeavesOneKeyAndTheTextWellFormed)
{
    auto document = ProtocolDocument::parse("<P><General><A><b/></A><B/><A>2</A></General></P>");
    // Characters that XML cannot hold, such as the control character and the lone surrogate, are
    // dropped on writing. The markup characters and the emoji must survive.
    document.SetValue("GEN", "A", QString("<&]]>\x01\uFFFE😀") + QChar(0xD800) + QChar(0) + "z");
    for (const char* name : {"", "1a", "a b", "a:b", "a>", "a\n"})
        EXPECT_THROW(document.SetValue("GEN", name, "x"), Failure) << name;
    document.SetValue("GEN", "Größe-1.a", "x");

    QXmlStreamReader strict(document.serialise());
    while (!strict.atEnd())
        strict.readNext();
    EXPECT_FALSE(strict.hasError());
    const auto reread = ProtocolDocument::parse(document.serialise());
    EXPECT_EQ(reread.GetValue("GEN", "A"), "<&]]>😀z");
    // The two A elements have become one, which makes three keys with B and the new one.
    EXPECT_EQ(reread.General().children().size(), 3u);
}

TEST(ProtocolDocument, ASnapshotHoldsEveryEarlierChangeAndNoLaterOne)
{
    auto document = ProtocolDocument::parse(
        "<P><General/><Pages><Page/><Page/></Pages><LocalDatabase><ItemNr>1</ItemNr>"
        "<ITEMS><ITEM/></ITEMS></LocalDatabase></P>");
    const QByteArrayList before = document.snapshot();
    const Element items = document.block("LocalDatabase");
    for (Element element :
         {document.General(), document.page(1), items, items.child("ITEMS").children().front()}) {
        // The second value is set after a serialise, so text kept from the first write would be
        // noticed here.
        for (const char* value : {"first", "second"}) {
            element.set("ItemNr", value);
            EXPECT_EQ(document.serialise().count(value), 1);
        }
        // Clears the value, so that the next element's count of one is not disturbed.
        element.set("ItemNr", "");
    }
    // The two hits are the opening and closing tag of the ItemNr that was there from the start.
    EXPECT_EQ(before.join().count("ItemNr"), 2);
}

TEST(ProtocolDocument, CommandWritesFollowTheTargetLists)
{
    // A single value goes to every name, while several are dealt out in order: with "1~2" for
    // three names the third stays as it was. Given ids leave the categories unused, and the empty
    // piece in "unknown~" matches page c, which has no category. When page b is chosen by id, its
    // Save of "true" keeps TXT1 and TXT3 from being written, but not A or txt2. Chosen by
    // category, its TXT1 and TXT3 are written all the same.
    const struct {
        const char *ids, *categories, *names, *value;
        const char* expected; ///< A, TXT1, txt2 and TXT3 of each page.
    } cases[] = {
        {"a", "", "A~TXT1~TXT3", "v", "v,v,,v ,old,, ,,,"},
        {"a~unknown~c", "", "A~TXT1", "1~2~3", "1,2,, ,old,, 1,2,,"},
        {"a", "", "A~txt2~TXT1", "1~2", "1,old,2, ,old,, ,,,"},
        {"b", "", "A~TXT1~txt2~TXT3", "v", ",old,, v,old,v, ,,,"},
        {"", "room", "TXT1~TXT3", "1~2", ",1,,2 ,1,,2 ,,,"},
        {"c", "room", "A", "v", ",old,, ,old,, v,,,"},
        {"", "unknown~", "A", "v", ",old,, ,old,, v,,,"},
        {"", "", "A", "v", ",old,, ,old,, ,,,"},
        {"GEN~unknown", "", "", "v", ",old,, ,old,, ,,,"},
    };
    for (const auto& c : cases) {
        auto document = ProtocolDocument::parse(R"(<P><General/><Pages>
            <Page><PageId>a</PageId><Category>room</Category><Save>1</Save><TXT1>old</TXT1></Page>
            <Page><PageId>b</PageId><Category>room</Category><Save>true</Save><TXT1>old</TXT1>
                <txt2/></Page>
            <Page><PageId>c</PageId></Page></Pages></P>)");
        document.SetCommandXML(c.ids, c.categories, c.names, c.value);
        QStringList pages;
        for (const char* id : {"a", "b", "c"}) {
            const Element page = document.GetPage(id);
            pages +=
                QStringList{page.text("A"), page.text("TXT1"), page.text("txt2"), page.text("TXT3")}
                    .join(',');
        }
        EXPECT_EQ(pages.join(' '), c.expected) << c.ids << '/' << c.categories << '/' << c.names;
    }
}
