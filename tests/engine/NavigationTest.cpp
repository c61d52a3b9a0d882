/*
 * Walks small page layouts written as strings and compares the trail of pages shown with the
 * expected one. A walk builds a document from the layout, notes its chapters once and then repeats
 * a cycle for the moves: set the heading, run the commands of the page being left, advance. These
 * steps share one position, so their order matters: a jump or a hidden page that a command brings
 * about has to be in place before the advance looks for the next page.
 */
#include "engine/navigation/Navigation.h"
#include "engine/commands/PageCommands.h"
#include "support/Documents.h"
#include "support/Testing.h"

#include <QMap>
#include <QRegularExpression>

namespace {

/// Walks a protocol as the page run does. Pages are described by blank-separated words: "v" has a
/// view and "t" none; "0" and "f" hide it by "0" and "false"; "C" opens a chapter; ">n" and "<n"
/// jump to page n when it is left forward and backward; "-n" hides page n when it is left.
class Walk
{
public:
    explicit Walk(const QString& layout)
    {
        QStringList pages;
        // The id of a page is its place in the list, so the numbers in a layout, the page ids and
        // the indexes in the trail agree.
        for (const QString& word : layout.split(' ', Qt::SkipEmptyParts))
            pages += describe(QString::number(pages.size()), word);
        m_document = documents::make("", pages);
        m_position.Chapters = navigation::CreateChapters(m_document);
    }

    /// The pages shown, from the opening on. Moves: n(ext), b(ack), N and B for the skips, a digit
    /// for that chapter, r(eturn) and q for a question answered with no.
    QString shown(const QString& moves)
    {
        static const QMap<QChar, Direction> directions{{'n', Direction::Forward},
                                                       {'b', Direction::Backward},
                                                       {'N', Direction::SkipForward},
                                                       {'B', Direction::SkipBackward}};
        QStringList trail{advance()};
        for (const QChar move : moves) {
            // A digit, r and q are not in the map, so they keep the direction that the position
            // already holds.
            m_position.PageDirection = directions.value(move, m_position.PageDirection);
            // Chapters count from 0: in "vC v vC v" the digit 1 leads to page 2.
            if (move.isDigit())
                navigation::headForChapter(m_position, move.digitValue());
            if (move == 'r')
                navigation::headBack(m_position);
            leave();
            if (move == 'q')
                navigation::headForSamePage(m_position);
            trail += advance();
        }
        return trail.join(' ');
    }

private:
    static QString describe(const QString& id, const QString& word)
    {
        QList<Command> commands;
        for (const auto& match : QRegularExpression("([<>-])(\\d+)").globalMatch(word)) {
            if (match.captured(1) == "-")
                commands += {"SETX", "", "", "", match.captured(2), "", "Show", "false"};
            else
                commands += {.Typ = match.captured(1) == ">" ? "GOTOFW" : "GOTOBW",
                             .TargetValue = match.captured(2)};
        }
        // The 0 counts just behind the first letter, so "v0" is hidden, while "v>0" is shown and
        // jumps to page 0.
        const QString Show = word.mid(1, 1) == "0" ? "0" : word.contains('f') ? "false" : "true";
        return documents::page(
            QString("PageId=%1 & Typ=%2 & Show=%3 & Chapter=%4")
                .arg(id, word[0] == 'v' ? "1" : "x", Show, word.contains('C') ? id : ""),
            commands);
    }

    void leave()
    {
        commands::runPageCommands({m_document, m_document.page(m_position.PageIndex), m_position});
    }

    QString advance()
    {
        for (;; leave()) {
            auto arrival = navigation::advance(m_position, m_document);
            // The second call has to pass a whole run of hidden pages, as in "v0 vf v", since a
            // second Hidden would be told as "nowhere".
            if (arrival == navigation::Arrival::Hidden)
                arrival = navigation::advance(m_position, m_document);
            if (arrival != navigation::Arrival::Page)
                return arrival == navigation::Arrival::Finish ? "finish" : "nowhere";
            if (navigation::typeOf(m_document.page(m_position.PageIndex)) != 0)
                return QString::number(m_position.PageIndex);
        }
    }

    ProtocolDocument m_document;
    PagePosition m_position;
};

void check(std::initializer_list<std::array<const char*, 3>> cases)
{
    for (const auto& [layout, moves, expected] : cases)
        EXPECT_EQ(Walk(layout).shown(moves), expected) << layout << " / " << moves;
}

} // namespace

TEST(Navigation, StepsPassHiddenPagesAndTakeJumps)
{
    // A jump to a hidden page goes on in its own direction and turns round at the edge: in the
    // last layout page 3 aims back at 1, finds 1 and 0 hidden and ends on 2.
    check({
        {"", "", "finish"},
        {"v0 vf v t v v0", "bnbnn", "2 2 4 2 4 finish"},
        {"v>2 v v0 v<0", "nb", "0 3 0"},
        {"v>0 v", "n", "0 0"},
        {"v0 v0 v v<1", "nb", "2 3 2"},
    });
}

TEST(Navigation, SkipsAndTheChapterMenuMoveBetweenChapters)
{
    // A skip without a further chapter stays on its page, as the first B and the last N show.
    check({
        {"v vC v vC v vC", "BNBNNN", "0 0 1 1 3 5 5"},
        {"vC v vC v", "NnBB", "0 2 3 2 0"},
        {"vC vC v vC", "2bNbB", "0 3 2 3 2 1"},
        {"vC v vC v", "n1nrN", "0 1 2 3 1 2"},
        {"vC v vC-1", "n1r", "0 1 2 0"},
        {"vC vC vC-1-2 v", "2nB", "0 2 3 0"},
    });
}

TEST(Navigation, EveryMoveEndsOnAPageWithAView)
{
    check({
        {"t v", "b", "1 1"},
        {"vf t t v", "bb", "3 3 3"},
        {"v-0 v", "b", "0 0"},
        {"v0 v-1<1", "b", "1 1"},
        {"v t t>1 v", "n", "0 0"},
        {"v t<2 t v", "nb", "0 3 3"},
        {"t t>0 v0 v", "", "3"},
        {"t t>0 v0", "", "nowhere"},
    });
    // The last page has index 12001, behind 12000 pages without a view that are passed in both
    // directions.
    EXPECT_EQ(Walk("v" + QString(" t").repeated(12'000) + " v").shown("nb"), "0 12001 0");
}

TEST(Navigation, AQuestionAnsweredWithNoNeverLeadsToTheFinish)
{
    // After a no, a jump still counts and a page that has hidden itself gives way to a visible
    // one. If there is none, as in "v v-1-2 v", the hidden page is shown again.
    check({
        {"v v", "nqn", "0 1 1 finish"},
        {"v>2 v v", "q", "0 2"},
        {"v-0 v", "q", "0 1"},
        {"v v-1-2 v", "nq", "0 1 1"},
        {"v-0 t", "q", "0 0"},
    });
}
