// Shows the page with nine photos of 12 megapixels, and draws on one of them.

#include "bench/support/Bench.h"
#include "bench/support/Photo.h"
#include "platform/files/Files.h"
#include "support/PageStand.h"
#include "ui/ink/DrawingArea.h"
#include "ui/photo/FotoCam.h"

namespace {

// Puts nine copies of one photo on a page and shows it again and again, timing the first frame and
// the moment when the background work is done. Then it opens one of them for drawing and compares
// a move on the fresh photo with one after 20,000 points.
constexpr int rounds = 40;

void measurePage(PageStand& stand, const PageStand::Keys& photos)
{
    // The making of the photo is not the application's memory.
    bench::resetPeakMemory();
    QList<double> frames, pictures;
    for (int round = 0; round < rounds; ++round) {
        // Another page in between, so that each round has to bring up the photos anew.
        stand.show(4, {});
        frames += bench::time([&] { stand.show(143, photos); });
        // Includes the frame's time, so it runs from the start of showing the page: a frame of 12
        // ms and 200 ms of background work count as 212 ms.
        pictures += frames.last() + bench::time([&] { stand.waitForBackground(); });
        for (const FotoCam* box : stand.root().PTY->findChildren<FotoCam*>()) {
            // A box left empty would make the times look good, so it ends the benchmark.
            if (box->BildVorschau->isEmpty())
                throw Failure("a picture is missing");
        }
    }
    bench::report("Nine photos: frame, 95th percentile", bench::percentile(frames, 95), 16, "ms",
                  QString::asprintf("median %.1f ms", bench::median(frames)));
    bench::report("Nine photos: all pictures, 95th percentile", bench::percentile(pictures, 95),
                  500, "ms", QString::asprintf("median %.0f ms", bench::median(pictures)));
    bench::report("Nine photos: resident", bench::peakMemory(), 250, "MB");
}

/// Moves the finger in a zigzag. Returns the time from a move to its frame.
double moveTime(PageStand& stand, DrawingArea& area)
{
    QList<double> times;
    for (int move = 0; move < 5 * rounds; ++move) {
        times += bench::time([&] {
            // The height alternates between 500 and 510, and x grows by 2 from 200 to 598, so each
            // of the 200 moves draws a new piece of line.
            area.DoPaint({200.0 + 2 * move, 500.0 + move % 2 * 10});
            stand.settle();
        });
    }
    return bench::median(times);
}

void measureInk(PageStand& stand)
{
    stand.run("tap PTY.Foto1\nwait idle");
    DrawingArea& area = *stand.root().find<DrawingArea>("AlertSystem.SignBG");
    area.StartPaint({200, 500});
    const double fresh = moveTime(stand, area);
    // Rows of 600 points, from x 100 to 699, moving down to y 866. Nothing settles in between, so
    // the first move timed afterwards may carry the work of all of them; the median of 200 keeps
    // that out of the figure.
    for (int point = 0; point < 20'000; ++point)
        area.DoPaint(QPoint(100 + point % 600, 200 + point / 30));
    const double full = moveTime(stand, area);
    bench::report("Ink: move to frame after 20,000 points", full, 16, "ms",
                  QString::asprintf("%.1f ms on a fresh photo", fresh));
}

} // namespace

void runBenchmark()
{
    PageStand stand;
    const QString folder = stand.root().folders().work() + "/probe";
    bench::writePhoto(folder + "/0.jpg");
    PageStand::Keys photos;
    for (int n = 1; n <= 9; ++n) {
        const QString file = QString("%1/%2.jpg").arg(folder).arg(n);
        files::copy(folder + "/0.jpg", file);
        photos[QString("Foto%1").arg(n)] = "file://" + file;
    }
    measurePage(stand, photos);
    measureInk(stand);
}
