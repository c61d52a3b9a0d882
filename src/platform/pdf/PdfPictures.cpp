#include "platform/pdf/PdfPictures.h"

#include "platform/Failure.h"
#include "platform/pictures/Pictures.h"

#include <QThreadPool>

namespace {

constexpr double pixelsPerPoint = 220.0 / 72;
constexpr int jpegQuality = 80;
// Each decoder holds a photo in memory.
constexpr int maxDecoders = 4;

PrintedPicture printOne(const PdfPicture& picture, QSize bound)
{
    const QImage image =
        pictures::onWhite(picture.decode(bound)).convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        throw Failure("a picture of the PDF is empty");

    if (picture.isPhoto)
        return {image.size(), true, pictures::jpeg(image, jpegQuality)};
    QByteArray rows;
    for (int y = 0; y < image.height(); ++y)
        rows.append(QByteArrayView(image.scanLine(y), image.width() * 3));
    return {image.size(), false, rows};
}

} // namespace

size_t PdfPictures::add(PdfPicture picture, QSizeF size)
{
    m_wanted.emplace_back(std::move(picture), (size * pixelsPerPoint).toSize().expandedTo({1, 1}));
    return m_wanted.size() - 1;
}

std::vector<PrintedPicture> PdfPictures::print(const std::stop_token& stop) const
{
    const PrintedPicture grey{{1, 1}, false, "\xD0\xD0\xD0"};
    std::vector<PrintedPicture> printed(m_wanted.size(), grey);

    // QImage shares out its work among the global pool's threads, so one must be free for it.
    QThreadPool& global = *QThreadPool::globalInstance();
    global.setMaxThreadCount(std::max(global.maxThreadCount(), global.activeThreadCount() + 1));

    // Not the global pool: the caller is one of its threads and could wait for itself.
    QThreadPool decoders;
    decoders.setMaxThreadCount(std::min(maxDecoders, QThread::idealThreadCount()));
    for (size_t index = 0; index < m_wanted.size(); ++index) {
        decoders.start([&, index] {
            try {
                if (!stop.stop_requested())
                    printed[index] = std::apply(printOne, m_wanted[index]);
            } catch (const std::exception& failure) {
                trace(failure);
            }
        });
    }
    decoders.waitForDone();
    if (stop.stop_requested())
        throw Failure("the PDF was abandoned");
    return printed;
}
