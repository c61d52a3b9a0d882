/*
 * Opens a notice that closes itself after 1000 ms, without an answer and without stopping the
 * loading.
 */
#include "ui/dialogs/AlertToast.h"

#include "platform/time/Timer.h"

AlertToast::AlertToast(DialogLayer* layer)
    : Dialog(layer, "AlertToast", {.stopsLoading = false, .modal = false})
{
    auto* timer = new Timer(MyRoot().clock(), this);
    connect(timer, &Timer::timeout, this, &Dialog::close);
    timer->startOnce(1000ms);
    MyRoot().Vibra();
}
