#pragma once

#include <QVariantHash>

class MainController;

/// The shared state that scripts can read, by name. It holds no secret.
QVariantHash rootFields(const MainController& root);
