#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <memory>

#include "qt_program.h"

namespace {

// The offscreen platform cannot raise windows and says so every time; the rest is kept.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(u"This plugin does not support")) return;
    qt_message_output(type, context, message);
}

int appArgc = 1;
char appName[9] = "qt_tests";
char* appArgv[2] = {appName, nullptr};
std::unique_ptr<QApplication> app;

// The application exists only while tests run, so that listing the tests needs no display.
class QtApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(quietOffscreenNotes);
        app = std::make_unique<QApplication>(appArgc, appArgv);
    }
    void TearDown() override { app.reset(); }
};

}  // namespace

void qttest::remakeApplication() {
    app.reset();
    app = std::make_unique<QApplication>(appArgc, appArgv);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new QtApplication);
    return RUN_ALL_TESTS();
}
