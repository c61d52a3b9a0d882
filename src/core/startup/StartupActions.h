#pragma once

#include <QString>

#include <functional>

class MainController;

/// What several steps of the start-up have in common.
namespace startup {

void showTitle(MainController& root, const QString& AppTitel);
/// Writes the landlord's name and the version into the logo.
void labelLogo(MainController& root);

/// Goes on at the step `next`, once the user has entered the password if the account needs one.
void askPassword(MainController& root, const QString& next);

/// The daily rule: a missing file is fetched, and one not from today if the tablet is online.
bool needsFetching(const MainController& root, const QString& path);

/// Runs `work`, on which the held machine depends. If the tablet's storage fails it, the user is
/// told so instead of being left waiting, and the application ends. The steps and handlers of the
/// start-up that cannot do without what they read or store call it themselves.
void runOrGiveUp(MainController& root, const std::function<void()>& work);

} // namespace startup
