#pragma once

#include "engine/pdf/PdfOrder.h"

#include <stop_token>

namespace pdfModule {

/// Verifies and loads the module in an engine of its own and lets its creator work, all on the
/// calling thread. Returns when the creator has reported "PDF", with or without having written one;
/// an earlier PDF is gone by then. Throws a Failure otherwise, and soon after `stop` asks for it.
void run(const PdfOrder& order, const std::stop_token& stop = {});

} // namespace pdfModule
