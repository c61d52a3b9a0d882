#pragma once

class Failure;
class MainController;
struct ProtocolDelivery;

/// The steps that turn the protocol in work into what the landlord receives. Until the archive is
/// safe, any failure leaves the protocol in work, whole.
class Finish
{
public:
    explicit Finish(MainController& root)
        : m_root(root)
    {
    }

    void PageSave();
    void PagePdf();
    void PageZip();

private:
    void PdfCreatorReturn();
    void pdfFailed(const Failure& failure);
    void handOver(const ProtocolDelivery& delivery);
    void deliveryFailed(const Failure& failure);
    void logMemory();

    MainController& m_root;
    bool m_closeAfterwards = false;
};
