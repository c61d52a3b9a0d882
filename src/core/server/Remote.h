#pragma once

#include "core/data/Rows.h"
#include "platform/amf/ResultRecord.h"
#include "platform/net/MyURLLoader.h"

#include <functional>

class MainController;
struct Account;

/// What the calls of the landlord's server have in common.
namespace remote {

/// What every call after the registration begins with.
QVariantList identification(const MainController& root);

/// No value while no hardware address is known.
QVariant hardwareAddress(const Account& account);

enum class Pin { Sent, NotSent };

/// What an answer's `Res` says. Anything but success and a refused PIN is the server's refusal.
enum class Res { Success, PinRefused, Refused };
Res resultOf(const ResultRecord& answer);

/// Holds the current step and makes a call of the start-up. `done` gets a successful answer;
/// everything else ends in its notice.
void call(MainController& root, const QString& operation, Pin pin,
          std::function<void(const ResultRecord&)> done);

/// Holds the current step and makes the loader for one of its downloads.
MyURLLoader& loader(MainController& root, std::function<void(const QByteArray&)> done,
                    const std::function<void()>& failed);

FtpSettings ftpSettings(const ResultRecord& record);

/// A random number between 0 and 1 as text, which keeps caches from answering a request.
QString cacheBreaker();

} // namespace remote
