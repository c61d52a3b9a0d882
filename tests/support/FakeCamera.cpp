/*
 * Plays a camera that reports one grey preview frame and, for each shot, the given file or a
 * failure. Unless the test waits for the shutter, a shot follows as soon as both the file and the
 * viewfinder are there.
 */
#include "support/FakeCamera.h"

class FakeCamera::Finder : public Viewfinder
{
public:
    explicit Finder(QString& nextShot)
        : m_nextShot(nextShot)
    {
        QImage frame(4, 3, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        later([this, frame] { emit previewed(frame); });
    }

    void shoot() override
    {
        // Taking the file out at once keeps a second shot from delivering it again.
        later([this, file = std::exchange(m_nextShot, {})] {
            file.isEmpty() ? emit failed() : emit captured(file);
        });
    }

private:
    void later(std::function<void()> report)
    {
        // Queued, because `open` may shoot before it returns, when its caller has had no chance to
        // connect to the signals.
        QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
    }

    QString& m_nextShot;
};

void FakeCamera::setNextShot(const QString& file)
{
    m_nextShot = file;
    shootIfReady();
}

std::unique_ptr<Viewfinder> FakeCamera::open()
{
    if (!present)
        return nullptr;
    auto viewfinder = std::make_unique<Finder>(m_nextShot);
    m_viewfinder = viewfinder.get();
    shootIfReady();
    return viewfinder;
}

void FakeCamera::shootIfReady()
{
    if (m_viewfinder && !m_nextShot.isEmpty() && !waitsForShutter)
        m_viewfinder->shoot();
}
