#pragma once

class Vibrator
{
public:
    virtual ~Vibrator() = default;

    virtual void vibraDo(int milliseconds) = 0;
};

/// A desktop has nothing that could vibrate.
class DesktopVibrator : public Vibrator
{
public:
    void vibraDo(int) override {}
};
