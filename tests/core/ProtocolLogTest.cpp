/*
 * Checks the log that is kept beside a protocol, with a ManualClock so that the time stamps are
 * exact.
 */
#include "core/data/ProtocolLog.h"
#include "platform/Failure.h"
#include "platform/files/Files.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QTemporaryDir>

TEST(ProtocolLog, WritesItsLinesAtTheCloseAndKeepsThemWhenTheCloseFails)
{
    const QTemporaryDir work;
    ManualClock clock;
    clock.setNow({QDate(2026, 1, 5), QTime(9, 7, 3)});
    ProtocolLog log(clock);
    const QString path = ProtocolLog::path(work.path(), PlainName("Abnahme_12.xml"));
    // Appended before create and before the clock moves, yet it is expected after the create line
    // with the later time 09:08:03.
    log.append("Küche");
    log.create(path);
    clock.advance(1min);
    EXPECT_NO_THROW(log.create(work.filePath("missing/a.log")));
    EXPECT_THROW(log.close(work.filePath("missing/a.log")), Failure);
    log.close(path);
    // A second close must add nothing: the line stands in the file once.
    log.close(path);
    EXPECT_EQ(files::read(work.filePath("Abnahme_12.log")),
              "LOG-FILE:\n05.01.2026 09:07:03: create\n05.01.2026 09:08:03: Küche\n");
    EXPECT_EQ(ProtocolLog::path("work", PlainName("Abnahme")), "work/Abnahme.log");
}
