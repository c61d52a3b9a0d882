#pragma once

#include "platform/Failure.h"

#include <QByteArrayList>
#include <QGuiApplication>
#include <QLoggingCategory>

namespace fuzz {

// Each target defines these two.

/// Sound inputs to start from.
QByteArrayList seeds();
/// Gives the product one input. It may be refused with a Failure; any other exception is a finding.
void feed(const QByteArray& input);

/// Ends the program with a finding unless the promise is kept.
inline void require(bool kept, const QString& promise)
{
    if (!kept)
        qFatal("Broken: %s", qPrintable(promise));
}

/// Whether `action` got through without a Failure.
bool attempt(auto action)
{
    try {
        action();
        return true;
    } catch (const Failure&) {
        return false;
    }
}

/// Drawing an SVG's text needs an application; complaints about each bad input are not wanted.
inline std::unique_ptr<QGuiApplication> prepare(int& argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto application = std::make_unique<QGuiApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QLoggingCategory::setFilterRules("*=false");
    return application;
}

} // namespace fuzz
