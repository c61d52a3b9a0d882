#pragma once

#include "engine/pdf/PdfJob.h"
#include "pages/PageView.h"
#include "ui/widgets/Button.h"

#include <span>

/// Makes the PDF of the protocol as it stands and opens it in the device's viewer.
class PdfPreviewPage : public PageView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Button* ButErstellen MEMBER ButErstellen CONSTANT)

public:
    struct Type {
        int typ;
    };
    static std::span<const Type> types();

    PdfPreviewPage(const PageSetup& setup, const Type& type);

    Button* const ButErstellen = add<Button>("ButErstellen");

private:
    void PDFErstellen();
    void PdfCreatorReturn(const QString& file);
    void endJob();

    std::optional<PdfJob> m_job;
};
