// Loads 100,000 addresses of 15 columns from the cache, against zlib alone inflating that file.

#include "bench/support/Bench.h"
#include "core/data/AddressCache.h"
#include "platform/Zlib.h"
#include "platform/files/Files.h"
#include "server/AddressData.h"
#include "support/SourcePath.h"

#include <QTemporaryDir>

#include <malloc.h>
#include <zlib.h>

// Generates the records once, deflates them into a temporary file, and then in each of 15 rounds
// times the cache's read of that file and a bare inflation of the same bytes. Both times come from
// the same round, and the result is the ratio of their medians, so a slower machine changes it
// little.
void runBenchmark()
{
    // A fixed threshold gives each round fresh pages, as a first load gets them.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);

    const QTemporaryDir folder;
    const QString cache = folder.filePath("data.db");
    const QByteArray table = files::read(sourcePath("demo/addresses.csv"));
    QByteArray data = AddressData::generate(table, 100'000).records;
    const QByteArray packed = zlib::deflate(data);
    files::replace(cache, packed);

    QList<double> ours, bare, memory;
    for (int round = 0; round < 15; ++round) {
        bench::resetPeakMemory();
        // The records and their packed form are resident already, so they count as the baseline
        // and not as memory that the read adds.
        const double before = bench::residentMemory();
        ours += bench::time([&] { addressCache::read(cache); });
        memory += bench::peakMemory() - before;
        bare += bench::time([&] {
            // The size is the buffer's capacity on the way in and the length written on the way
            // out, so each round sets it anew. The inflation overwrites the records with the same
            // bytes.
            uLongf size = data.size();
            uncompress(reinterpret_cast<Bytef*>(data.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size());
        });
    }

    const double megabytes = data.size() / 1024.0 / 1024;
    bench::report(
        "Loading 100,000 addresses, in bare inflations", bench::median(ours) / bench::median(bare),
        3, "x",
        QString::asprintf("%.0f ms against %.0f ms", bench::median(ours), bench::median(bare)));
    bench::report("Its added memory at the peak, in inflated sizes",
                  bench::median(memory) / megabytes, 3, "x",
                  QString::asprintf("%.1f MB against %.1f MB", bench::median(memory), megabytes));
}
