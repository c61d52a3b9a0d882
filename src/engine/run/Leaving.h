#pragma once

#include <QString>

class MainController;
class PageDisplay;

/// What the ways out of a protocol have in common.
namespace leaving {

/// Takes page, menu words and progress bar off the screen.
void clearScreen(MainController& root, PageDisplay& pages);

/// Holds for a notice, and then returns to the selection. The protocol stays in work.
void giveUp(MainController& root, const QString& problem);

/// Deletes the protocol, all but its log, and restarts the application.
void discard(MainController& root);

} // namespace leaving
