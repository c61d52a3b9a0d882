#pragma once

#include <functional>

class MainController;

/// The way of an update from its first question to the installer. Each of these opens a dialog,
/// and all that follows happens by itself; the caller's step stays held.
namespace updates {

/// The server names another version than this one, be it newer or older.
bool isDue(const MainController& root);

/// "UpdateMajor": the only way on is the download.
void demand(MainController& root);

/// "Update", or "UpdateProblem" while protocols are in work. `declined` is called for a no.
void offer(MainController& root, const std::function<void()>& declined);

/// "UpdateLoad", without a question.
void downloadApp(MainController& root);
void downloadUploader(MainController& root);

} // namespace updates
