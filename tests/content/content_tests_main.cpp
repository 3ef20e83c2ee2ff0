#include <QGuiApplication>

#include <gtest/gtest.h>

// Drawing the pictures needs fonts, and fonts need an application object.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
