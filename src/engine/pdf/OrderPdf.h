#pragma once

#include "engine/pdf/PdfOrder.h"

class MainController;

/// The order for the PDF of the open protocol as it stands.
PdfOrder orderPdf(MainController& root);
