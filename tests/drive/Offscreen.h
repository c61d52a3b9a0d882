#pragma once

/// The setting in which a Tablet runs.
namespace offscreen {

/// Call before the QGuiApplication is made: no display, the software renderer.
void prepare();

/// Throws a Failure if QML has complained since the last call.
void throwQmlWarnings();

} // namespace offscreen
