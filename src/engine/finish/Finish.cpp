#include "engine/finish/Finish.h"

#include "core/MainController.h"
#include "engine/ProtocolState.h"
#include "engine/finish/ProtocolDelivery.h"
#include "engine/pdf/OrderPdf.h"
#include "engine/pdf/PdfJob.h"
#include "platform/Platform.h"

void Finish::PageSave()
{
    m_root.Loading->Run();
    m_root.MenuBar->SetMenu();
    m_root.LOG.append("save started");
    m_root.steps.runOn();
}

void Finish::PagePdf()
{
    if (!m_root.protocol.CreatePdf) {
        m_root.LOG.append("save - pdf not used");
        return m_root.steps.jumpAndRun("PageZip");
    }
    m_root.steps.hold();
    logMemory();
    try {
        auto* job = new PdfJob(
            m_root.clock(), orderPdf(m_root), [this] { PdfCreatorReturn(); },
            std::bind_front(&Finish::pdfFailed, this));
        job->setParent(m_root.steps.owner());
    } catch (const Failure& failure) {
        pdfFailed(failure);
    }
}

void Finish::PdfCreatorReturn()
{
    m_root.LOG.append("save - pdf done");
    m_root.steps.jumpAndRun("PageZip");
}

void Finish::pdfFailed(const Failure& failure)
{
    trace(failure);
    m_root.AlertSystem->open("PDFFailed").onAnswer(m_root.steps.owner(), [this] {
        m_root.RestartApp();
    });
}

void Finish::PageZip()
{
    m_root.steps.hold();
    const ProtocolState& protocol = m_root.protocol;
    const ProtocolDelivery delivery{m_root.folders(), protocol, protocol.CreatePdf};
    // The page run has flushed it. A late write would bring the work file back.
    protocol.saver->abandon();

    logMemory();
    m_root.LOG.append("save - file zipping");
    m_root.LOG.append("GOOD BYE!");
    try {
        m_root.LOG.close(protocol.logFile(delivery.folders));
    } catch (const Failure& failure) {
        return deliveryFailed(failure);
    }

    // Closing now would leave the protocol both in the upload folder and in work.
    m_root.onCloseConfirmed([this] { m_closeAfterwards = true; });
    background::run(
        m_root.steps.owner(), [delivery] { delivery.write(); },
        [this, delivery] { handOver(delivery); }, std::bind_front(&Finish::deliveryFailed, this));
}

void Finish::completeInterrupted()
{
    try {
        for (const ProtocolDelivery& delivery : ProtocolDelivery::interrupted(m_root.folders()))
            retire(delivery);
    } catch (const Failure& failure) {
        // Whatever is still marked is tried again at the next start.
        trace(failure);
    }
}

void Finish::retire(const ProtocolDelivery& delivery)
{
    delivery.clearAway();
    try {
        m_root.DBConnect.removeInWorkByFile(delivery.protocol.ProtokollDateiWork);
    } catch (const Failure& failure) {
        // The protocol is delivered, and a row without its work file is not listed.
        trace(failure);
    }
    try {
        delivery.close();
    } catch (const Failure& failure) {
        // The next start clears away again what is gone already.
        trace(failure);
    }
}

void Finish::handOver(const ProtocolDelivery& delivery)
{
    try {
        retire(delivery);
    } catch (const Failure& failure) {
        return deliveryFailed(failure);
    }
    if (m_root.Cry)
        m_root.StartApp(m_root.Cry->deCrypt(m_root.LocalMemory().text("UploaderPaket")));
    m_root.Loading->Stop();
    // The saver goes before the document that it watches.
    m_root.protocol.saver.reset();
    m_root.protocol = {};
    m_closeAfterwards ? m_root.CloseApp() : m_root.RestartApp();
}

void Finish::deliveryFailed(const Failure& failure)
{
    trace(failure);
    m_root.onCloseConfirmed([this] { m_root.CloseApp(); });
    m_root.AlertSystem
        ->reportProblem(
            "Das Protokoll ließ sich nicht abschließen; vielleicht ist der Speicher voll. "
            "Es bleibt vollständig erhalten. Die App wird jetzt beendet. Schaffen Sie Platz "
            "und schließen Sie das Protokoll danach noch einmal ab.")
        .onAnswer(m_root.steps.owner(), [this] { m_root.steps.runOn(); });
}

void Finish::logMemory()
{
    for (const auto& [name, value] : m_root.platform.deviceInfo.memory())
        m_root.LOG.append("FINAL Mem-" + name + " : " + value);
}
