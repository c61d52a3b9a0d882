// A move of the finger at the end of a signature of 5,000 points against one at its start.

#include "bench/support/Bench.h"
#include "drive/Hand.h"
#include "support/PageStand.h"

#include <cmath>

namespace {

constexpr int pointCount = 5000;
constexpr int sampleSize = 200;
// The last moves retrace the first, so that only the number of points before them differs.
constexpr int period = pointCount - sampleSize;

/// Loops all over the signing area, a few pixels from point to point.
QPointF scribble(int n)
{
    return {400 + 300 * std::sin(n * 0.021), 480 + 250 * std::sin(n * 0.034)};
}

struct Signer {
    Signer() { stand.show(14, {}); }

    /// The time of each move.
    QList<double> stroke(int moves)
    {
        QList<double> times;
        hand.down(scribble(points % period));
        for (int n = 0; n < moves; ++n)
            times += bench::time([this] { hand.moveTo(scribble(++points % period)); });
        hand.up();
        return times;
    }

    PageStand stand;
    Hand hand{stand};
    int points = 0;
};

} // namespace

void runBenchmark()
{
    // In turns on two tablets, so that whatever else the machine does hits both alike.
    QList<double> firstMoves;
    QList<double> lastMoves;
    Signer fresh;
    Signer late;
    late.stroke(pointCount - sampleSize);
    while (fresh.points < sampleSize) {
        firstMoves += fresh.stroke(10);
        lastMoves += late.stroke(10);
    }
    for (Signer* signer : {&fresh, &late}) {
        if (double(signer->stand.value("PTY.Signature").count(',')) < signer->points * 0.99)
            throw Failure("the signature has lost points");
    }

    const double first = bench::median(firstMoves);
    const double last = bench::median(lastMoves);
    bench::report("Finger move to frame, 5,000th point against the first", last / first, 1.2, "x",
                  QString::asprintf("%.2f ms and %.2f ms", last, first));
}
