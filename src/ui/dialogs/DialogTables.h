#pragma once

#include "ui/dialogs/PlainDialog.h"

#include <span>

/// The plain dialogs of `AlertSystem`. What follows from an answer is the opener's business.
std::span<const PlainDialogType> hostDialogs();

/// The dialogs of the nested layer `AlertSystem2`.
std::span<const PlainDialogType> nestedDialogs();
