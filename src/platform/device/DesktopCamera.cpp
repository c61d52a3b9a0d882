#include "platform/device/DesktopCamera.h"

#include "platform/Background.h"
#include "platform/files/Files.h"
#include "platform/pictures/Pictures.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

constexpr int jpegQuality = 90;

/// The one with the most pixels among those that are fluent enough to aim with.
QCameraFormat bestFormat(const QCameraDevice& device)
{
    const QList<QCameraFormat> formats = device.videoFormats();
    const auto best = std::ranges::max_element(formats, {}, [](const QCameraFormat& format) {
        const QSize size = format.resolution();
        return std::tuple(format.maxFrameRate() >= 10, size.width() * size.height(),
                          format.maxFrameRate());
    });
    return best != formats.end() ? *best : QCameraFormat();
}

// A shot is the frame being shown. On a desktop QImageCapture gives no more than that, and where a
// GStreamer plugin is missing it never answers.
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
        m_camera.setCameraFormat(bestFormat(device));
        m_session.setCamera(&m_camera);
        m_session.setVideoSink(&m_sink);
        m_camera.start();
    }

    void shoot() override
    {
        const QString time = m_clock.now().toString("yyyyMMdd_HHmmss");
        const QString file = QString("%1/Foto_%2.jpg").arg(m_folder, time);
        background::run(
            this,
            [image = m_frame, file] { files::replace(file, pictures::jpeg(image, jpegQuality)); },
            [this, file] { emit captured(file); },
            [this](const Failure& failure) {
                trace(failure);
                emit failed();
            });
    }

private:
    // As an image, since the software renderer cannot draw video frames.
    void preview(const QVideoFrame& frame)
    {
        // A screen slower than the camera skips frames instead of falling behind.
        if (!frame.isValid() || frame != m_sink.videoFrame())
            return;
        m_frame = frame.toImage();
        emit previewed(m_frame);
    }

    const QString m_folder;
    const Clock& m_clock;
    QImage m_frame;
    QCamera m_camera;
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
