#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class Direction {
    Forward,
    Backward,
    SkipForward,        ///< To the next chapter.
    SkipBackward,       ///< To the start of this chapter, or from there to the one before.
    SkipChapterForward, ///< To `PageChapterIndex`, which the chapter menu has set.
    SkipChapterBackward,
};

/// Left by a jump command for the next step in its direction.
struct PendingJump {
    int GotoTarget = 0;
    /// Nothing while no jump is pending.
    std::optional<Direction> GotoDir;

    /// The log tells a jump that is over (-1) from none having been set yet (0).
    void clear() { *this = {.GotoTarget = -1}; }
};

struct Chapter {
    QString name;
    int firstPage;
};

/// Where the run of a protocol stands and where it is heading. The defaults are those of a protocol
/// that has just been opened.
struct PagePosition {
    int PageIndex = -1;
    /// The page that was left last. When it comes straight back, it keeps its view.
    int PageIndexOld = -5;
    Direction PageDirection = Direction::Forward;
    PendingJump Goto;

    QList<Chapter> Chapters;
    /// The chapter whose first page was reached last; -1 before the first.
    int PageChapterActiv = -1;
    int PageChapterIndex = 0;
    /// Where the chapter menu's last jump started; -1 before the first.
    int PageReturnTo = -1;
    int PageReturnToChapterIndex = -1;

    /// The last page that had a view: where a move that leads nowhere ends.
    std::optional<int> lastViewed;
    /// How many pages without a view were passed since then.
    int passed = 0;
    /// False while the run is on its way back from a question that was answered with no.
    bool mayFinish = true;
};
