/*
 * Prints a picture from inside a thread pool that has only one thread, to show that decoding does
 * not need a second thread of that same pool.
 */
#include "platform/pdf/PdfPictures.h"

#include "support/Testing.h"

#include <QThreadPool>

TEST(PdfPictures, ArePrintedOnADeviceWithOneCore)
{
    PdfPictures pictures;
    // Large enough for QImage to share out its conversion among the pool's threads.
    const auto decode = [](QSize) {
        QImage photo(2000, 1500, QImage::Format_ARGB32);
        photo.fill(Qt::yellow);
        return photo.scaled(1000, 750, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    pictures.add({.decode = decode, .isPhoto = true}, {400, 300});

    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    // The printing task below takes up this single thread. Decoders queued in the same pool would
    // never start, and print() would wait for them forever.
    pool.setMaxThreadCount(1);
    QSize printed;
    pool.start([&] { printed = pictures.print({}).front().size; });
    EXPECT_TRUE(pool.waitForDone(60'000)) << "the decoders wait for their caller's thread";

    // A second thread lets a stuck task finish after a failed wait. The task writes to local
    // variables, so it must end before they go out of scope.
    pool.setMaxThreadCount(std::max(threads, 2));
    pool.waitForDone();
    EXPECT_EQ(printed, QSize(1000, 750));
}
