#include "fuzz/support/FuzzTarget.h"
#include "platform/files/Files.h"

#include <QFileInfo>

// libFuzzer leaves by exit(), with the application still standing. Fontconfig then holds memory by
// offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so";
}

// The last argument is the corpus folder, which gets the seeds, or a finding to be run again.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    std::ignore = fuzz::prepare(*argc, *argv).release();
    const QString corpus = QCoreApplication::arguments().last();
    if (QFileInfo(corpus).isDir()) {
        int number = 0;
        for (const QByteArray& seed : fuzz::seeds())
            files::replace(corpus + QString("/seed-%1").arg(++number), seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    // Not a copy, whose closing zero would hide a read of one byte too many.
    fuzz::attempt([=] { fuzz::feed(QByteArray::fromRawData(data, qsizetype(size))); });
    return 0;
}
