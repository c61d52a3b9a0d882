#pragma once

#include "ui/dialogs/PlainDialog.h"

#include <span>

/// The text of a notice without a way out: `body`, then how to leave the application.
QString deadEndText(const QString& body);

/// The plain dialogs of `AlertSystem`. What follows from an answer is the opener's business.
std::span<const PlainDialogType> hostDialogs();

/// The dialogs of the nested layer `AlertSystem2`.
std::span<const PlainDialogType> nestedDialogs();
