/*
 * Runs pairs of input and expected output through simpleMarkup, covering kept emphasis, dropped
 * images and links, and escaped text.
 */
#include "ui/widgets/SimpleMarkup.h"
#include "support/Testing.h"

TEST(SimpleMarkup, KeepsEmphasisAndDropsWhatCouldLoad)
{
    // An image tag that is never closed turns into escaped text while the bold tag after it
    // survives, and an already escaped tag must stay escaped rather than become a real one.
    const std::pair<QString, QString> cases[] = {
        {"<B>fett</B> <em>schräg</em>", "<b>fett</b> <i>schräg</i>"},
        {R"(a<img src="http://example.org/x.png">b<a href="x">c</a>)", "abc"},
        {"<img src='file:///etc/x' <b>", "&lt;img src='file:///etc/x' <b>"},
        {"&lt;img src=x&gt;", "&lt;img src=x&gt;"},
        {"0<p style='background:url(x)'>1</p>", "0<p>1</p>"},
        {R"(<FONT face="x" SIZE="28" COLOR="#FF0000">r</FONT>)",
         R"(<font color="#ff0000" size="4">r</font>)"},
        {"T&uuml;r & 1 < 2", "Tür &amp; 1 &lt; 2"},
        {"<div>a</div>\n<table><tr><td>1</td><td>2</td></tr></table>", "a<br>\n1 2 "},
        {"<Desc>eins\nzwei</Desc>", "eins<br>zwei"},
    };
    for (const auto& [html, shown] : cases)
        EXPECT_EQ(simpleMarkup(html), shown);
}
