/*
 * Restores the stopwatch from the number in "TimerS" and stores ST() there again in its shortest
 * form.
 */
#include "binding/FamilyBindings.h"

#include "core/text/Numbers.h"
#include "pages/stopwatch/StopwatchPage.h"

namespace binding {

void fill(StopwatchPage& page, const Element& PS)
{
    page.SetTimer(numbers::read(PS.text("TimerS")));
}

void readBack(const StopwatchPage& page, Element& PS)
{
    PS.set("TimerS", numbers::shortest(page.ST()));
}

} // namespace binding
