#pragma once

#include <QPointF>
#include <QString>

class MainController;
class QQuickItem;
class QQuickView;
class View;

/// Finds views by path, and the places where they are drawn. What is not there throws a Failure.
namespace viewLookup {

View& view(MainController& root, const QString& path);

/// A text's text, a choice's State or a property; "step" and "dialog" are the current labels.
QString value(MainController& root, const QString& path);

/// The visible item that draws the view, or null. A choice's button is drawn by the choice.
const QQuickItem* drawing(const QQuickView& window, const View& view);

/// The middle of the view in the window. Fails if a finger could not reach it there.
QPointF touchPoint(const QQuickView& window, const View& view);

/// The items that take touches and whose middle a finger can reach.
QList<QQuickItem*> touchables(const QQuickView& window);

/// Where a point of the design lies in the window.
QPointF fromDesign(const QQuickView& window, QPointF point);

/// Whether something that was flicked still glides.
bool isScrolling(const QQuickView& window);

} // namespace viewLookup
