#pragma once

#include "engine/pdf/PdfOrder.h"

class MainController;

/// The fields of the root that a PDF module may see, by name.
QJsonObject publicFields(const MainController& root);

/// The order for the PDF of the open protocol as it stands.
PdfOrder orderPdf(MainController& root);
