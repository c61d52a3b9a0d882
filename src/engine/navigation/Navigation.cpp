#include "engine/navigation/Navigation.h"

#include "core/text/Numbers.h"
#include "core/text/Values.h"

namespace navigation {
namespace {

// Templates may count in a loop of pages without a view, so meeting one again proves nothing.
constexpr int maxRepeatedPasses = 10'000;

bool isHidden(Element page)
{
    const QString Show = page.text("Show");
    return Show == "0" || Show == "false";
}

/// A skip, unlike a step, may land on a page that is hidden by "0".
bool canLandOn(Element page)
{
    return page && page.text("Show") != "false";
}

std::optional<int> takeJump(PagePosition& position)
{
    if (position.Goto.GotoDir != position.PageDirection)
        return std::nullopt;
    const int target = position.Goto.GotoTarget;
    position.Goto.clear();
    return target;
}

/// Nothing past the last page.
std::optional<int> stepForward(PagePosition& position, const ProtocolDocument& document)
{
    const int first = takeJump(position).value_or(position.PageIndex + 1);
    for (int index = first; index < document.PageCount(); ++index) {
        if (!isHidden(document.page(index)))
            return index;
    }
    return std::nullopt;
}

/// With no shown page before it the step stays where it starts, if it can stay there.
std::optional<int> stepBackward(PagePosition& position, const ProtocolDocument& document)
{
    const int start = takeJump(position).value_or(position.PageIndex - 1) + 1;
    for (int index = start - 1; index >= 0; --index) {
        if (!isHidden(document.page(index)))
            return index;
    }
    const Element page = document.page(start);
    return canLandOn(page) && typeOf(page) != 0 ? std::optional(start) : std::nullopt;
}

int skipTarget(const PagePosition& position, const ProtocolDocument& document)
{
    // Commands may have shortened the list since the chapter was reached.
    const QList<Chapter>& chapters = position.Chapters;
    const int active = std::min(position.PageChapterActiv, int(chapters.size()) - 1);
    const bool backedOut = active >= 0 && position.PageIndex < chapters[active].firstPage;

    int chapter = active;
    if (position.PageDirection == Direction::SkipForward)
        chapter += !backedOut;
    else
        chapter -= backedOut || !document.page(position.PageIndex).text("Chapter").isEmpty();
    const bool exists = chapter >= 0 && chapter < chapters.size();
    return exists ? chapters[chapter].firstPage : position.PageIndex;
}

/// Where a move ends that leads nowhere: on the page just left, even if that is hidden by now.
std::optional<int> refuge(const PagePosition& position, const ProtocolDocument& document)
{
    if (position.lastViewed && typeOf(document.page(*position.lastViewed)) != 0)
        return position.lastViewed;
    for (int index = 0; index < document.PageCount(); ++index) {
        if (!isHidden(document.page(index)) && typeOf(document.page(index)) != 0)
            return index;
    }
    return std::nullopt;
}

Arrival arrive(PagePosition& position, int index, const ProtocolDocument& document)
{
    const Element page = document.page(index);
    position.PageIndex = index;
    if (const QString name = page.text("Chapter"); !name.isEmpty()) {
        for (int chapter = 0; chapter < position.Chapters.size(); ++chapter) {
            if (position.Chapters[chapter].name == name)
                position.PageChapterActiv = chapter;
        }
    }
    if (typeOf(page) == 0) {
        ++position.passed;
    } else {
        position.lastViewed = index;
        position.passed = 0;
        position.mayFinish = true;
    }
    return Arrival::Page;
}

/// From where it lands, a skip goes on as a step in its direction.
Arrival skip(PagePosition& position, const ProtocolDocument& document)
{
    using enum Direction;
    const Direction given = position.PageDirection;
    const bool byMenu = given == SkipChapterForward || given == SkipChapterBackward;
    position.PageIndex = byMenu ? position.PageChapterIndex : skipTarget(position, document);
    position.PageDirection =
        given == SkipForward || given == SkipChapterForward ? Forward : Backward;
    if (!canLandOn(document.page(position.PageIndex)))
        return Arrival::Hidden;
    return arrive(position, position.PageIndex, document);
}

void headFor(PagePosition& position, int index)
{
    position.PageChapterIndex = index;
    position.PageDirection =
        index > position.PageIndex ? Direction::SkipChapterForward : Direction::SkipChapterBackward;
}

} // namespace

int typeOf(Element page)
{
    return numbers::whole(page.text("Typ"));
}

QString nameOf(Direction direction)
{
    static const QStringList names{"forward",      "backward",           "skipforward",
                                   "skipbackward", "skipchapterforward", "skipchapterbackward"};
    return names[int(direction)];
}

QList<Chapter> CreateChapters(const ProtocolDocument& document)
{
    QList<Chapter> chapters;
    for (const int index : document.chapterPages()) {
        const Element page = document.page(index);
        if (const QString name = page.text("Chapter");
            !name.isEmpty() && values::StrBool(page.text("Show")))
            chapters.append({name, index});
    }
    return chapters;
}

Arrival advance(PagePosition& position, const ProtocolDocument& document)
{
    if (position.passed > document.PageCount() + maxRepeatedPasses) {
        position.Goto.clear();
        return retreat(position, document);
    }
    const bool forward = position.PageDirection == Direction::Forward;
    if (!forward && position.PageDirection != Direction::Backward)
        return skip(position, document);
    if (const auto index = (forward ? stepForward : stepBackward)(position, document))
        return arrive(position, *index, document);
    return forward && position.mayFinish ? Arrival::Finish : retreat(position, document);
}

Arrival retreat(PagePosition& position, const ProtocolDocument& document)
{
    const auto index = refuge(position, document);
    return index ? arrive(position, *index, document) : Arrival::Nowhere;
}

bool headForChapter(PagePosition& position, int chapter)
{
    if (chapter < 0 || chapter >= position.Chapters.size())
        return false;
    headFor(position, position.Chapters[chapter].firstPage);
    position.PageReturnTo = position.PageIndex;
    position.PageReturnToChapterIndex = position.PageChapterActiv;
    return true;
}

bool headBack(PagePosition& position)
{
    if (position.PageReturnTo < 0)
        return false;
    headFor(position, position.PageReturnTo);
    position.PageChapterActiv = position.PageReturnToChapterIndex;
    return true;
}

void headForSamePage(PagePosition& position)
{
    position.PageDirection = Direction::Forward;
    position.PageIndex -= 1;
    position.mayFinish = false;
}

} // namespace navigation
