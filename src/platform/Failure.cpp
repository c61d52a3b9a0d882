/*
 * Passes an exception's text as a warning to one logging category.
 */
#include "platform/Failure.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(failureLog, "quartello.failure")
}

void trace(const std::exception& failure)
{
    qCWarning(failureLog, "%s", failure.what());
}
