#pragma once

#include "engine/document/ProtocolDocument.h"
#include "engine/navigation/PagePosition.h"

/// Which page comes next.
namespace navigation {

/// The page's `Typ`. Type 0 has no view and only carries commands.
int typeOf(Element page);

/// As the protocol's log spells it.
QString nameOf(Direction direction);

QList<Chapter> CreateChapters(const ProtocolDocument& document);

enum class Arrival {
    Page,    ///< `PageIndex` is the page to show, or to pass if it has no view.
    Hidden,  ///< A skip has landed on a hidden page; the next advance() steps on from there.
    Finish,  ///< The move went forward past the last page.
    Nowhere, ///< The pages go round in a circle, and none has a view.
};

/// Moves in `PageDirection`. However the template is made, calling this again for each page without
/// a view comes to an end.
Arrival advance(PagePosition& position, const ProtocolDocument& document);

/// Goes back to the last page with a view, after a way out of the protocol has failed.
Arrival retreat(PagePosition& position, const ProtocolDocument& document);

// These three prepare the next advance().

/// Heads for the first page of a chapter; false if there is no chapter of that number.
bool headForChapter(PagePosition& position, int chapter);
/// Heads for the page from which the last chapter was chosen; false if none was.
bool headBack(PagePosition& position);
/// Heads for the page just left, or for what its commands put in its place; never for the finish.
void headForSamePage(PagePosition& position);

} // namespace navigation
