#include "pages/document/PdfPreviewPage.h"

#include "core/MainController.h"
#include "engine/pdf/OrderPdf.h"
#include "platform/Platform.h"
#include "platform/files/Files.h"

std::span<const PdfPreviewPage::Type> PdfPreviewPage::types()
{
    static const Type table[] = {{112}};
    return table;
}

PdfPreviewPage::PdfPreviewPage(const PageSetup& setup, const Type&)
    : PageView(setup)
{
    listen(ButErstellen, &Button::clicked, this, [this] { PDFErstellen(); });
    // Leaving the page hides it; no viewer is to open over whatever follows.
    connect(setup.host, &View::visibleChanged, this, &PdfPreviewPage::endJob);
}

void PdfPreviewPage::PDFErstellen()
{
    if (m_job)
        return;
    const PdfOrder order = orderPdf(MyRoot());
    MyRoot().Loading->Run();
    m_job.emplace(
        MyRoot().clock(), order, [this, file = order.pdfFile] { PdfCreatorReturn(file); },
        [this](const Failure& failure) {
            trace(failure);
            endJob();
            MyRoot().AlertSystem->open("PDFFailed");
        });
}

void PdfPreviewPage::PdfCreatorReturn(const QString& file)
{
    endJob();
    if (!files::exists(file)) {
        MyRoot()
            .AlertSystem->open("PDFFehler")
            .body->setText(
                "Das PDF-Modul hat keine Datei erstellt. Sie können das Protokoll trotzdem "
                "abschließen. Bitte geben Sie Ihrer Verwaltung Bescheid.");
    } else if (!MyRoot().platform.launcher.openPdf(file)) {
        MyRoot().AlertSystem->open("PDFFehler");
    }
}

void PdfPreviewPage::endJob()
{
    if (m_job)
        MyRoot().Loading->Stop();
    m_job.reset();
}
