#include "engine/pdf/PdfModule.h"

#include "engine/pdf/DocumentCopy.h"
#include "engine/pdf/ScriptWriter.h"
#include "platform/Failure.h"
#include "platform/SignedModule.h"
#include "platform/files/Files.h"

#include <QAbstractEventDispatcher>
#include <QJSEngine>
#include <QJsonDocument>

#include <mutex>

namespace {

// Only this script touches the module's objects, since reading a member can run the module's code.
// `events.reported` turns true with the event "PDF".
constexpr auto hostScript = R"(
    function frozen(value) {
        if (typeof value === "object")
            Object.values(Object.freeze(value)).forEach(frozen);
        return value;
    }
    const root = frozen(JSON.parse(rootText));
    const module = { exports: {} };
    new Function("module", "MainController", "pdf", code)(module, root, pdf);

    const PdfCreator = module.exports;
    const creator = PdfCreator[ProtokollDateiId] ?? PdfCreator[ProtokollDateiId + "_C"];
    if (!creator)
        throw new Error("there is no creator for " + ProtokollDateiId);

    creator.dispatchEvent = name => { events.reported = events.reported || name === "PDF"; };
    try {
        creator.Create(ProtokollFileId, root);
    } catch (firstError) {
        try {
            pdf.startOver();
            creator.Create(ProtokollFileId);
        } catch (error) {
            throw new Error(`${firstError}\n${firstError?.stack}\nand with one argument: ${error}`);
        }
    }
    return "Create returned";
)";

QString rootText(const PdfOrder& order)
{
    QJsonObject root = order.root;
    root.insert("ProtokollXML", documentCopy(order.document.join()));
    const QMap<QString, PdfFont> fonts = preparedFonts();
    for (const auto& [name, font] : fonts.asKeyValueRange())
        root.insert(
            name,
            QJsonObject{{"size", font.size}, {"bold", font.bold}, {"color", font.color.name()}});
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

} // namespace

void pdfModule::run(const PdfOrder& order, const std::stop_token& stop)
{
    const auto endIfStopped = [&] {
        if (stop.stop_requested())
            throw Failure("the PDF module was stopped");
    };
    // A preview that was stopped a moment ago may still be writing the same file, or may get its
    // turn only after the finish.
    static std::mutex oneAtATime;
    const std::scoped_lock turn(oneAtATime);
    endIfStopped();
    files::remove(order.pdfFile);
    const QString code = signedModule::payload(files::read(order.moduleFile), order.ModuleKey);

    ScriptWriter writer(order, stop);
    QJSEngine engine;
    QJSEngine::setObjectOwnership(&writer, QJSEngine::CppOwnership);
    const std::stop_callback interrupt(stop, [&engine] { engine.setInterrupted(true); });

    const QJSValue host = engine.evaluate(
        QString(
            "(function (code, rootText, pdf, events, ProtokollDateiId, ProtokollFileId) { %1 })")
            .arg(hostScript));
    const QJSValue events = engine.newObject();
    const QJSValue outcome = host.call({code, rootText(order), engine.newQObject(&writer), events,
                                        order.ProtokollDateiId, order.ProtokollFileId});

    // A creator may report from a promise. Those are this thread's events, and the module has
    // nothing else to wait for: once they have run out, no report will come.
    const auto reported = [&] { return events.property("reported").toBool(); };
    while (!stop.stop_requested() && !reported()
           && QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
    endIfStopped();
    if (!reported())
        throw Failure("the PDF module did not report: " + outcome.toString());
}
