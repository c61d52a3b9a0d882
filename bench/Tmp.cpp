/*
 * Times the turn from page typ18 to each listed type, 25 times per type, and prints the type with
 * its median wall time, 95th percentile and median processor time.
 */
#include "bench/support/Bench.h"
#include "support/PageStand.h"
#include <cstdio>
#include <ctime>
void runBenchmark()
{
    PageStand s;
    auto& d = s.openPageTypes();
    for (int t : {0, 18, 3, 10, 1, 50, 52, 55, 111, 57, 109, 48, 32, 87, 29, 138}) {
        QList<double> a, c;
        for (int i = 0; i < 25; ++i) {
            // Going back to typ18 stays outside the timing, so that each sample leaves the same
            // page.
            s.show(d.GetPage("typ18"));
            auto c0 = clock();
            a.append(bench::time([&] { s.show(d.GetPage(QString("typ%1").arg(t))); }));
            c.append((clock() - c0) / 1000.);
        }
        printf("%d wall %.1f p95 %.1f cpu %.1f\n", t, bench::median(a), bench::percentile(a, 95),
               bench::median(c));
    }
}
