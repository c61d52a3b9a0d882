/*
 * Runs the linked program's benchmark under a Qt application; a Failure is traced and gives exit
 * code 1.
 */
#include "bench/support/Bench.h"
#include "drive/Offscreen.h"
#include "platform/Failure.h"

#include <QGuiApplication>

int main(int argc, char* argv[])
try {
    offscreen::prepare();
    const QGuiApplication application(argc, argv);
    runBenchmark();
    return 0;
} catch (const Failure& failure) {
    trace(failure);
    return 1;
}
