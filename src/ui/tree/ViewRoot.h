#pragma once

#include "platform/time/Clock.h"

class Camera;
class DialogHost;
class Hyphenator;

/// What the widgets need of the root object, which lives a layer above them.
class ViewRoot
{
public:
    virtual Clock& clock() const = 0;
    virtual Camera& camera() const = 0;
    virtual DialogHost& dialogs() const = 0;
    virtual const Hyphenator& hyphenator() const = 0;
    virtual void stopLoading() = 0;
    virtual void Vibra() = 0;
    virtual void CloseApp() = 0;

    /// How long a held button waits before it repeats, and between repeats.
    static constexpr Duration IntervallStart = 500ms;
    static constexpr Duration IntervallReStart = 125ms;
    /// When a press on a list row becomes a long press.
    static constexpr Duration TouchLongTime = 500ms;

protected:
    ~ViewRoot() = default;
};
