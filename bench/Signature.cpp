// A move of the finger at the end of a signature of 5,000 points against one at its start.

#include "bench/support/Bench.h"
#include "drive/Hand.h"
#include "support/PageStand.h"

#include <cmath>

namespace {

constexpr int pointCount = 5000;
constexpr int sampleSize = 200;

/// Loops all over the signing area, a few pixels from point to point.
QPointF scribble(int n)
{
    return {400 + 300 * std::sin(n * 0.021), 480 + 250 * std::sin(n * 0.034)};
}

} // namespace

void runBenchmark()
{
    PageStand stand;
    stand.show(14, {});
    Hand hand(stand);
    hand.down(scribble(0));
    QList<double> times;
    for (int n = 1; n < pointCount; ++n)
        times += bench::time([&] { hand.moveTo(scribble(n)); });
    hand.up();
    if (stand.value("PTY.Signature").count(',') < pointCount * 0.99)
        throw Failure("the signature has lost points");

    const double first = bench::median(times.first(sampleSize));
    const double last = bench::median(times.last(sampleSize));
    bench::report("Finger move to frame, 5,000th point against the first", last / first, 1.2, "x",
                  QString::asprintf("%.2f ms and %.2f ms", last, first));
}
