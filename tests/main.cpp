/*
 * Runs the GoogleTest tests under one QGuiApplication, set offscreen before it picks its platform.
 */
#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
