/*
 * Gives the page families one overloaded interface, in which the class of the page picks the
 * function at compile time. A caller therefore needs the page's concrete class, not a common base.
 * Values go from the element into the widgets by fill and back by readBack. A read-back stores
 * what the widgets hold, so it must follow the fill of the same page, or it may replace stored
 * values with the widgets' initial ones.
 */
#pragma once

#include "binding/Conventions.h"

// One fill for each page family, and one read-back for each that stores something. The two of a
// family stand in one file of this folder.

class AmountPage;
// Declarations are enough for references, so including this header does not pull in the pages' own
// headers.
class AreaPage;
class ChoiceListPage;
class CounterPage;
class DatePage;
class DocumentPage;
class GpsPage;
class GridPage;
class InfoPage;
class ItemCountPage;
class ItemListPage;
class LabelledGridPage;
class MarkerPage;
class NumberPadPage;
class OverlayPage;
class PdfPreviewPage;
class PersonPage;
class PhotoPage;
class PhotoQuestionPage;
class SignaturePage;
class SliderPage;
class StopwatchPage;
class TextPage;
class ThreeGroupPage;
class YesNoPage;

namespace binding {

void fill(AmountPage& page, const Element& PS);
// Also stores the total, which the fill leaves alone.
void readBack(const AmountPage& page, Element& PS);

void fill(AreaPage& page, const Element& PS);
void readBack(const AreaPage& page, Element& PS);

void fill(ChoiceListPage& page, const Element& PS);
// Which keys it writes depends on the page's type: ticks only for a list without radio buttons,
// RBValue only with a radio group.
void readBack(const ChoiceListPage& page, Element& PS);

void fill(CounterPage& page, const Element& PS);
void readBack(const CounterPage& page, Element& PS);

void fill(DatePage& page, const Element& PS);
void readBack(const DatePage& page, Element& PS);

// Has no read-back: the page only takes its URL from the element.
void fill(DocumentPage& page, const Element& PS);

void fill(GpsPage& page, const Element& PS);
// A page with a target stores GPSOkay, one without stores GPSStatus.
void readBack(const GpsPage& page, Element& PS);

void fill(GridPage& page, const Element& PS);
void readBack(const GridPage& page, Element& PS);

void fill(InfoPage& page, const Element& PS);

void fill(ItemCountPage& page, const Element& PS);
/// The page shows its list by itself.
inline void fill(ItemListPage&, const Element&) {}

void fill(LabelledGridPage& page, const Element& PS);
void readBack(const LabelledGridPage& page, Element& PS);

void fill(MarkerPage& page, const Element& PS);
void readBack(const MarkerPage& page, Element& PS);

void fill(NumberPadPage& page, const Element& PS);
void readBack(const NumberPadPage& page, Element& PS);

void fill(OverlayPage& page, const Element& PS);
void readBack(const OverlayPage& page, Element& PS);

// Does nothing, but gives this family a fill like the others.
void fill(PdfPreviewPage& page, const Element& PS);

void fill(PersonPage& page, const Element& PS);
void readBack(const PersonPage& page, Element& PS);

void fill(PhotoPage& page, const Element& PS);
void readBack(const PhotoPage& page, Element& PS);
void fill(PhotoQuestionPage& page, const Element& PS);
void readBack(const PhotoQuestionPage& page, Element& PS);

// The one fill that takes a writable element, so its caller cannot pass a const one.
void fill(SignaturePage& page, Element& PS);
void readBack(const SignaturePage& page, Element& PS);

void fill(SliderPage& page, const Element& PS);
void readBack(const SliderPage& page, Element& PS);

void fill(StopwatchPage& page, const Element& PS);
void readBack(const StopwatchPage& page, Element& PS);

void fill(TextPage& page, const Element& PS);
void readBack(const TextPage& page, Element& PS);

void fill(ThreeGroupPage& page, const Element& PS);
void readBack(const ThreeGroupPage& page, Element& PS);

void fill(YesNoPage& page, const Element& PS);
void readBack(const YesNoPage& page, Element& PS);

} // namespace binding
