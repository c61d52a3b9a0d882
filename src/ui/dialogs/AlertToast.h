#pragma once

#include "ui/dialogs/Dialog.h"

/// The short notice that an item number is unknown. It leaves the keyboard with the page, so that
/// the next scan is not lost.
class AlertToast : public Dialog
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit AlertToast(DialogLayer* layer);
};
