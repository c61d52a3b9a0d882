#include "platform/device/DesktopCamera.h"

#include "platform/Failure.h"
#include "platform/files/Files.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

class DesktopViewfinder : public Viewfinder
{
public:
    DesktopViewfinder(const QCameraDevice& device, const QString& folder, const Clock& clock)
        : m_folder(folder)
        , m_clock(clock)
        , m_camera(device)
    {
        connect(&m_sink, &QVideoSink::videoFrameChanged, this, &DesktopViewfinder::preview,
                Qt::QueuedConnection);
        connect(&m_camera, &QCamera::errorOccurred, this, &Viewfinder::failed,
                Qt::QueuedConnection);
        connect(&m_capture, &QImageCapture::errorOccurred, this, &Viewfinder::failed,
                Qt::QueuedConnection);
        connect(
            &m_capture, &QImageCapture::imageSaved, this,
            [this](int, const QString& file) { emit captured(file); }, Qt::QueuedConnection);

        m_capture.setFileFormat(QImageCapture::JPEG);
        m_capture.setQuality(QImageCapture::HighQuality);
        m_session.setCamera(&m_camera);
        m_session.setImageCapture(&m_capture);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

    void shoot() override
    {
        const QString time = m_clock.now().toString("yyyyMMdd_HHmmss");
        m_capture.captureToFile(QString("%1/Foto_%2.jpg").arg(m_folder, time));
    }

private:
    // As an image, since the software renderer cannot draw video frames.
    void preview(const QVideoFrame& frame)
    {
        // A screen slower than the camera skips frames instead of falling behind.
        if (frame.isValid() && frame == m_sink.videoFrame())
            emit previewed(frame.toImage());
    }

    const QString m_folder;
    const Clock& m_clock;
    QCamera m_camera;
    QImageCapture m_capture;
    QVideoSink m_sink;
    QMediaCaptureSession m_session;
};

} // namespace

DesktopCamera::DesktopCamera(const Clock& clock)
    : m_clock(clock)
{
}

std::unique_ptr<Viewfinder> DesktopCamera::open()
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        return nullptr;
    if (!m_shots || !m_shots->isValid())
        m_shots.emplace();
    if (!m_shots->isValid())
        throw Failure("cannot make a folder for the shots: " + m_shots->errorString());

    const auto back = std::ranges::find(devices, QCameraDevice::BackFace, &QCameraDevice::position);
    return std::make_unique<DesktopViewfinder>(
        back != devices.end() ? *back : QMediaDevices::defaultVideoInput(), m_shots->path(),
        m_clock);
}

void DesktopCamera::release(const QString& file)
{
    if (m_shots && m_shots->isValid() && QFileInfo(file).path() == m_shots->path())
        files::remove(file);
}
