#pragma once

#include <QStringList>

/// Has the kernel report each path that this process opens for writing, makes, moves or removes,
/// whichever library does it. It needs Linux 5.7, and cannot be ended.
namespace writeWatch {

/// Throws a Failure if the kernel does not take part.
void start();

/// The absolute paths since the last call, including those of attempts that failed.
QStringList take();

} // namespace writeWatch
