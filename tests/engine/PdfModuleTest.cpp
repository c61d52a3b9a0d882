/*
 * Runs small scripts through pdfModule::run and checks the PDF they leave, the failures they cause
 * and what they can reach. The fixture publishes each script as the module that order names, runs
 * it and reads the text back from order.pdfFile. That path stays the same from run to run within a
 * test, so a result lies there until a later run replaces or removes it. The last test uses PdfJob
 * instead, whose work is done on the global thread pool and whose outcome arrives through the
 * event loop.
 */
#include "engine/pdf/PdfModule.h"
#include "engine/pdf/PdfJob.h"
#include "support/ManualClock.h"
#include "support/PdfWorkshop.h"
#include "support/Testing.h"
#include "support/Tools.h"

#include <QCoreApplication>
#include <QSemaphore>
#include <QThreadPool>

namespace {

class PdfModule : public testing::Test, public PdfWorkshop
{
protected:
    /// The module's code may call `print(creator, text)`, which writes the PDF and reports it.
    void run(const QByteArray& code)
    {
        // print() stands in front of the tested code, so a creator's methods can call it. Its
        // dispatchEvent comes last, after the save, because a run counts as done only once "PDF"
        // is reported.
        publish(R"(function print(creator, text) {
                       pdf.addPage();
                       pdf.text(20, 20, text, MainController.import_font2);
                       pdf.save();
                       creator.dispatchEvent("PDF", "");
                   })"
                + code);
        pdfModule::run(order);
    }

    QString printed() const { return tools::pdfText(order.pdfFile); }
};

} // namespace

TEST_F(PdfModule, FindsEitherCreatorAndCallsEitherFormOfCreate)
{
    // The third script throws when it gets more than one argument, yet the PDF must hold the id
    // alone, so nothing drawn in a call that threw may survive. The fourth reports some promise
    // steps after Create has returned, so the run has to work off pending promises before it
    // judges the result.
    const std::pair<QByteArray, QString> cases[] = {
        {R"(module.exports = {
                Abnahme: { Create(id, root) { print(this, id + " " + root.ProtokollXML.General.Raum); } },
                Abnahme_C: { Create() { print(this, "second choice"); } } };)",
         "Abnahme_17 Küche"},
        {"module.exports.Abnahme_C = { Create() { print(this, 'second choice'); } };",
         "second choice"},
        {R"(module.exports.Abnahme = { Create(id) {
                if (arguments.length === 1)
                    return print(this, id);
                pdf.addPage();
                pdf.text(20, 20, "dropped", MainController.import_font2);
                throw "too many arguments";
            } };)",
         "Abnahme_17"},
        {R"(module.exports.Abnahme = { Create() {
                Promise.resolve().then(() => 1).then(() => 2).then(() => print(this, "later"));
            } };)",
         "later"},
    };
    for (const auto& [code, text] : cases) {
        run(code);
        EXPECT_EQ(printed(), text);
    }

    // The stop is requested before the run begins, and the PDF of the last case above still has to
    // be there afterwards.
    std::stop_source late;
    late.request_stop();
    EXPECT_THROW(pdfModule::run(order, late.get_token()), Failure);
    EXPECT_TRUE(files::exists(order.pdfFile)) << "a stopped preview must leave the final PDF alone";

    // This script reports without saving. The PDF of the earlier case exists until here, so its
    // absence afterwards shows that the run removed it.
    run("module.exports.Abnahme = { Create() { this.dispatchEvent('PDF'); } };");
    EXPECT_FALSE(files::exists(order.pdfFile)) << "an earlier PDF must not pass for this one";
}

TEST_F(PdfModule, FailsUnlessAVerifiedCreatorReports)
{
    for (const char* code : {
             "this is no JavaScript",
             "throw { reported: true };",
             "module.exports.Other = { Create() { print(this, ''); } };",
             "module.exports.Abnahme = { Create() { throw null; } };",
             "module.exports.Abnahme = { Create() { this.dispatchEvent('other'); } };",
             "module.exports.Abnahme = { Create() { this.Create(); } };",
             R"(module.exports.Abnahme = {
                 Create() { pdf.addPage(); pdf.picture({ id: 9 }, {}); print(this, ''); } };)",
         })
        EXPECT_THROW(run(code), Failure) << code;

    // The good run puts a PDF in place, then the module is altered at equal length. pdfModule::run
    // is called directly because run() would publish a fresh module over the altered one.
    run("module.exports.Abnahme = { Create() { print(this, 'good'); } };");
    files::replace(order.moduleFile, files::read(order.moduleFile).replace("good", "evil"));
    EXPECT_THROW(pdfModule::run(order), Failure);
    EXPECT_FALSE(files::exists(order.pdfFile));
}

TEST_F(PdfModule, ReachesNothingButTheProtocolsOwnPicturesAndChangesNothing)
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(order.pictureFolder + "/own.png");
    picture.save(folder.filePath("foreign.png"));
    order.root["folder"] = folder.path();

    // String() turns a refused photo into the word "undefined", which join would otherwise leave
    // blank. The 4 is the width of own.png, and the write to Raum must neither stick nor stop the
    // script.
    run(R"(module.exports.Abnahme = { Create(id, root) {
        root.ProtokollXML.General.Raum = "changed";
        const width = address => String(pdf.photo(address)?.width);
        print(this, [root.ProtokollXML.General.Raum, width(`file://${root.folder}/${id}/own.png`),
                     width(`file://${root.folder}/foreign.png`), width("../foreign.png"), width(".."),
                     typeof Qt, typeof XMLHttpRequest].join(" "));
    } };)");
    EXPECT_EQ(printed(), "Küche 4 undefined undefined undefined undefined undefined");
}

TEST_F(PdfModule, AnEndlessLoopEndsAtTheTimeLimitOrWithItsJob)
{
    // The inner loop sits in a try inside another endless loop, so an interruption that the script
    // could catch would only start it again.
    publish(R"(module.exports.Abnahme = { Create() {
        pdf.kitPicture("started");
        for (;;) { try { for (;;); } catch (ignored) {} }
    } };)");
    QSemaphore started;
    order.kitPicture = [&](const QString&, QSize) {
        started.release();
        return std::nullopt;
    };
    ManualClock clock;
    QStringList outcomes;
    std::optional<PdfJob> job;
    const auto start = [&] {
        job.emplace(
            clock, order, [&] { outcomes << "done"; },
            [&](const Failure&) { outcomes << "failed"; });
        // Waits until the script has really called kitPicture, so that the stop meets running code
        // and not a job still in the queue.
        started.acquire();
    };
    // The worker has to end first, because only then is its outcome waiting for processEvents to
    // deliver it.
    const auto settle = [] {
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    };

    start();
    EXPECT_EQ(clock.nextDue(), Duration(120s));
    clock.advance(120s);
    settle();
    EXPECT_EQ(outcomes, QStringList{"failed"});

    start();
    // Destroying the job stops the script but reports nothing, so the one "failed" is still that
    // of the time limit.
    job.reset();
    settle();
    EXPECT_EQ(outcomes, QStringList{"failed"});
}
