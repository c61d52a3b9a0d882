#include "engine/pdf/PdfJob.h"

#include "engine/pdf/PdfModule.h"

PdfJob::PdfJob(Clock& clock, PdfOrder order, background::Task done,
               background::FailureHandler failed)
    : m_limit(clock)
{
    // The failure is reported by the stopped module's thread, so nothing is written after it.
    connect(&m_limit, &Timer::timeout, this, [this] { m_stop.request_stop(); });
    m_limit.startOnce(timeLimit);

    background::run(
        this,
        [order = std::move(order), stop = m_stop.get_token()] { pdfModule::run(order, stop); },
        std::move(done), std::move(failed));
}

PdfJob::~PdfJob()
{
    m_stop.request_stop();
}
