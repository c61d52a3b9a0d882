// Finishes a protocol of 100 photos of 12 megapixels: its PDF by the demo module, then its archive.
// Its files go to $TMPDIR, which should be a real disk.

#include "bench/support/Bench.h"
#include "bench/support/Photo.h"
#include "engine/finish/ProtocolDelivery.h"
#include "engine/pdf/PdfModule.h"
#include "signer/Signing.h"
#include "support/PdfWorkshop.h"
#include "support/SourcePath.h"
#include "support/Tools.h"

#include <QFileInfo>

namespace {

// Lays out a work folder with photos and a document, publishes the demo module, and then in each
// round measures three jobs: the PDF, the delivery's archive, and zip with sync as the yardstick.
// The PDF comes first in a round because zip packs it too. Each job yields a Cost, and the figures
// reported are those of the median run.
constexpr int photoCount = 100;
constexpr int rounds = 5;

/// Two photos on each page, which the demo module prints at their largest.
QByteArray writeProtocol(const QString& pictureFolder)
{
    files::makeFolder(pictureFolder);
    bench::writePhoto(pictureFolder + "/0.jpg");
    for (int n = 1; n < photoCount; ++n)
        files::copy(pictureFolder + "/0.jpg", QString("%1/%2.jpg").arg(pictureFolder).arg(n));
    QString pages;
    // Each step takes two photos, so 100 photos make 50 pages and the last one names 98.jpg and
    // 99.jpg. The photo count has to stay even: with 101, the last page would name 101.jpg, which
    // is never copied.
    for (int n = 0; n < photoCount; n += 2)
        pages += QString("<Page><Typ>46</Typ><Foto1>%1.jpg</Foto1><Foto2>%2.jpg</Foto2></Page>")
                     .arg(n)
                     .arg(n + 1);
    return ("<Protokoll><Pages>" + pages + "</Pages></Protokoll>").toUtf8();
}

struct Cost {
    double seconds;
    double peakMegabytes;
    double addedMegabytes;
};

Cost measure(const std::function<void()>& work)
{
    bench::resetPeakMemory();
    const double before = bench::residentMemory();
    // The clock counts in milliseconds, the Cost in seconds.
    const double seconds = bench::time(work) / 1000;
    return {seconds, bench::peakMemory(), bench::peakMemory() - before};
}

Cost median(std::vector<Cost> costs)
{
    // Sorts by time alone and returns one whole run, so the memory figures belong to the run of
    // median time and are not medians themselves. Of five runs it is the one at index 2. The list
    // must not be empty.
    std::ranges::sort(costs, {}, &Cost::seconds);
    return costs[costs.size() / 2];
}

double megabytes(const QString& path)
{
    return QFileInfo(path).size() / 1e6;
}

} // namespace

void runBenchmark()
{
    PdfWorkshop workshop;
    const Folders folders(workshop.folder.path(), PlainName("quartello"));
    const ProtocolDelivery delivery{folders,
                                    {.ProtokollFileId = "a", .ProtokollDateiWork = "a.xml"}};

    PdfOrder& order = workshop.order;
    // The photos lie below the work folder, so the recursive zip finds them there.
    order.pictureFolder = folders.work() + "/a";
    order.pdfFile = folders.pdf() + "/a.pdf";
    order.document = {writeProtocol(order.pictureFolder)};
    files::replace(folders.work() + "/a.xml", order.document.first());
    files::makeFolder(folders.pdf());
    workshop.publish(signing::modulePayload(sourcePath("demo/pdftools")));

    const QString archive = folders.upload() + "/a.zip";
    const QString yardstick = workshop.folder.filePath("yardstick.zip");
    std::vector<Cost> pdf, ours, theirs;
    for (int round = 0; round < rounds; ++round) {
        pdf.push_back(measure([&] { pdfModule::run(order); }));
        // zip would update an archive that is already there, so both are removed before each
        // round.
        files::remove(archive);
        files::remove(yardstick);
        ours.push_back(measure([&] { delivery.write(); }));
        theirs.push_back(measure([&] {
            // The options store without compressing and drop the folder names, so no two files in
            // the work folder may share a name.
            tools::run("zip", {"-0qrj", yardstick, folders.work(), order.pdfFile});
            // Without this the yardstick could end while its data is still in the system's cache.
            tools::run("sync", {yardstick});
        }));
    }

    bench::report("PDF of 100 photos: time", median(pdf).seconds, 5, "s");
    bench::report("PDF of 100 photos: file", megabytes(order.pdfFile), 30, "MB");
    bench::report("PDF of 100 photos: resident", median(pdf).peakMegabytes, 400, "MB");
    bench::report("PageZip against zip -0 and sync", median(ours).seconds / median(theirs).seconds,
                  1.5, "x",
                  QString::asprintf("%.2f s and %.2f s for %.0f MB", median(ours).seconds,
                                    median(theirs).seconds, megabytes(archive)));
    bench::report("PageZip: added memory", median(ours).addedMegabytes, 50, "MB");
}
