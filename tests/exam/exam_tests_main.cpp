#include <QGuiApplication>

#include <gtest/gtest.h>

// Writing and reading the JPEG fixtures goes through Qt's image plugins.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
