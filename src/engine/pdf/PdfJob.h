#pragma once

#include "engine/pdf/PdfOrder.h"
#include "platform/Background.h"
#include "platform/time/Timer.h"

#include <stop_token>

/// The making of one PDF, off the screen's thread. One of the two handlers is called, once, and may
/// delete the job. Deleting it earlier stops the module and calls neither.
class PdfJob : public QObject
{
public:
    static constexpr Duration timeLimit = 120s;

    PdfJob(Clock& clock, PdfOrder order, background::Task done, background::FailureHandler failed);
    ~PdfJob() override;

private:
    Timer m_limit;
    std::stop_source m_stop;
};
