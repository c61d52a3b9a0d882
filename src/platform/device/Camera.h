#pragma once

#include <QImage>
#include <QObject>

#include <memory>

/// A camera that runs for as long as this object lives. It reports only from the event loop.
class Viewfinder : public QObject
{
    Q_OBJECT

public:
    /// Ends in captured() or failed().
    virtual void shoot() = 0;

signals:
    void previewed(const QImage& frame);
    void captured(const QString& file);
    void failed();
};

class Camera
{
public:
    virtual ~Camera() = default;

    /// Null where the device has no camera.
    virtual std::unique_ptr<Viewfinder> open() = 0;

    /// The file is needed no more. It is removed if it is one of this camera's shots.
    virtual void release(const QString& file) = 0;

    /// Where pictures were last looked for in place of a shot; empty at first.
    QString chooserFolder;
};
