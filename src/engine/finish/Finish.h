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
    /// At the start, after the database: completes each finish that was cut short after it had
    /// published its archive, so that its protocol is no longer in work.
    void completeInterrupted();

private:
    void PdfCreatorReturn();
    void pdfFailed(const Failure& failure);
    /// What follows the publishing. Throws a Failure only while the protocol is still whole.
    void retire(const ProtocolDelivery& delivery);
    void handOver(const ProtocolDelivery& delivery);
    void deliveryFailed(const Failure& failure);
    void logMemory();

    MainController& m_root;
    bool m_closeAfterwards = false;
};
