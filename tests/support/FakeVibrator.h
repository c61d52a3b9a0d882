/*
 * Collects the length of each requested vibration, in order, instead of vibrating.
 */
#pragma once

#include "platform/device/Vibrator.h"

#include <QList>

class FakeVibrator : public Vibrator
{
public:
    void vibraDo(int milliseconds) override { vibrations += milliseconds; }

    QList<int> vibrations;
};
