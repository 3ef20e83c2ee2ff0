#include "apps/end_on_signals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <thread>

#include "qt_program.h"

namespace {

// Each case starts from the default disposition, whatever the test was started with.
class EndOnSignalsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { std::signal(GetParam(), SIG_DFL); }
};

// The signal waits for the first event loop, as it does when it comes while the program starts.
TEST_P(EndOnSignalsTest, ASignalBeforeTheLoopRunsEndsItAtOnce) {
    qttest::QtProgram t;
    apps::EndOnSignals ending(t.program);
    std::raise(GetParam());
    EXPECT_FALSE(t.program.ended());
    bool timedOut = false;
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    loop.exec();
    EXPECT_FALSE(timedOut) << "the loop ran on";
    EXPECT_TRUE(t.program.ended());
}

TEST_P(EndOnSignalsTest, ASignalClosesAnOpenMessageBoxAndEndsTheProgram) {
    qttest::QtProgram t(".", true);
    apps::EndOnSignals ending(t.program);
    bool after = false;
    bool timedOut = false;
    QObject testScope;
    QTimer::singleShot(100, &testScope, [signal = GetParam()] {
        if (QApplication::activeModalWidget()) std::raise(signal);
    });
    QTimer::singleShot(3000, &testScope, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            timedOut = true;
            box->buttons().first()->click();
        }
    });
    t.program.dispatch([&] {
        t.program.MsgBox("?", 6, "");
        after = true;
    });
    EXPECT_FALSE(timedOut) << "the box stayed open";
    EXPECT_FALSE(after) << "the handler went on after the end";
    EXPECT_TRUE(t.program.ended());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndOnSignalsTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) { return info.param == SIGTERM ? "SIGTERM" : "SIGINT"; });

void (*handlerOf(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// A background job is started with SIGINT ignored, so that Ctrl+C in its terminal spares it.
TEST(EndOnSignals, KeepsAnIgnoredSignalIgnoredAndRestoresWhatItReplaced) {
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_DFL);
    {
        qttest::QtProgram t;
        apps::EndOnSignals ending(t.program);
        EXPECT_EQ(handlerOf(SIGINT), SIG_IGN);
        EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(handlerOf(SIGINT), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

// The kernel hands a signal to any thread that does not block it, and the handler may still
// run there when the watch ends and another begins. A byte it writes late never reaches what
// took its place, and never ends a later program.
TEST(EndOnSignals, AHandlerOnAnotherThreadMayRunWhileWatchesEndAndBegin) {
    std::signal(SIGTERM, SIG_DFL);
    qttest::QtProgram t;
    std::atomic<bool> stop{false};
    std::atomic<void (*)(int)> handler{nullptr};
    std::thread elsewhere([&] {
        while (!stop.load(std::memory_order_relaxed))
            if (void (*h)(int) = handler.load(std::memory_order_relaxed)) h(SIGTERM);
    });
    for (int watch = 0; watch < 50; ++watch) {
        apps::EndOnSignals ending(t.program);
        handler.store(handlerOf(SIGTERM), std::memory_order_relaxed);
    }
    stop = true;
    elsewhere.join();
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    apps::EndOnSignals last(t.program);
    qttest::settle();
    EXPECT_FALSE(t.program.ended()) << "a byte left from the watches before ended the program";
}

}  // namespace
