#pragma once

#include "support/SourcePath.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds these by argument-dependent lookup and prints Qt's texts legibly with them.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);
