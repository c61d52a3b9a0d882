#pragma once

#include "pages/amounts/AmountPage.h"
#include "pages/choice/ChoiceListPage.h"
#include "pages/choice/ThreeGroupPage.h"
#include "pages/choice/YesNoPage.h"
#include "pages/counter/CounterPage.h"
#include "pages/dates/DatePage.h"
#include "pages/document/DocumentPage.h"
#include "pages/document/PdfPreviewPage.h"
#include "pages/gps/GpsPage.h"
#include "pages/grid/GridPage.h"
#include "pages/grid/LabelledGridPage.h"
#include "pages/info/InfoPage.h"
#include "pages/items/ItemCountPage.h"
#include "pages/items/ItemListPage.h"
#include "pages/numberpad/NumberPadPage.h"
#include "pages/person/PersonPage.h"
#include "pages/photo/PhotoPage.h"
#include "pages/photo/PhotoQuestionPage.h"
#include "pages/pictures/AreaPage.h"
#include "pages/pictures/MarkerPage.h"
#include "pages/pictures/OverlayPage.h"
#include "pages/signature/SignaturePage.h"
#include "pages/slider/SliderPage.h"
#include "pages/stopwatch/StopwatchPage.h"
#include "pages/text/TextPage.h"

template <class... Family>
struct FamilyList {
    /// Calls a lambda of the form `[]<class Family>() {}` once for each family.
    template <class Visitor>
    static void forEach(Visitor visit)
    {
        (visit.template operator()<Family>(), ...);
    }
};

/// All page families. Between them, their tables name every page type from 1 to 144 once.
// clang-format off
using PageCatalogue = FamilyList<
    AmountPage,
    AreaPage,
    ChoiceListPage,
    CounterPage,
    DatePage,
    DocumentPage,
    GpsPage,
    GridPage,
    InfoPage,
    ItemCountPage,
    ItemListPage,
    LabelledGridPage,
    MarkerPage,
    NumberPadPage,
    OverlayPage,
    PdfPreviewPage,
    PersonPage,
    PhotoPage,
    PhotoQuestionPage,
    SignaturePage,
    SliderPage,
    StopwatchPage,
    TextPage,
    ThreeGroupPage,
    YesNoPage
>;
// clang-format on
