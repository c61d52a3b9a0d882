#pragma once

#include "core/data/Rows.h"

class MainController;

/// Creates a protocol from a template for the chosen tenant and enters "StartProtokoll". If that
/// fails, a notice says why, the step stays as it is, and nothing but the log is left behind.
void ProtokollSelected(MainController& root, const TemplateRow& row);
