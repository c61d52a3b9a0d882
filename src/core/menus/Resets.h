#pragma once

#include <QStringList>

class Folders;
class MainController;
struct Identity;

/// The administrator's three resets, each for the current account or for all on this device.
namespace resets {

enum class Kind { Searches = 1, Everything, WorkData };

/// Letters count without regard to case. Without an `AdminCode` nothing passes.
bool CheckPass(const QString& typed, const QString& AdminCode);

QString title(Kind kind);
/// What is deleted and what stays, for the user.
QString description(Kind kind);
/// The same before the last question: also for whom, and which protocols would be lost.
QString warning(Kind kind, bool allInstances, const Identity& identity, const Folders& current);

/// Does all that can be done and returns whether that was everything. The stores are on the disk
/// by then. The application cannot go on afterwards.
[[nodiscard]] bool run(Kind kind, bool allInstances, MainController& root);

} // namespace resets
