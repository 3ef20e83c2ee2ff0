#include <QGuiApplication>

#include <gtest/gtest.h>

// Reading and writing pictures goes through Qt's image plugins.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
