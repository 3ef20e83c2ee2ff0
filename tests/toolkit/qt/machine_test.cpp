/*
 * Checks the Qt-backed machine services: screen width, random numbers, reseeding and the clock's
 * seconds of the day.
 */
#include <gtest/gtest.h>

#include <QTime>
#include <set>

#include "toolkit/qt/machine.h"

namespace {

TEST(MachineTest, ScreenWidthOfThePrimaryScreen) {
    tk::QtMachine machine;
    EXPECT_GT(machine.screenWidth(), 0);
}

TEST(MachineTest, RandomNumbersLieInUnitIntervalAndVary) {
    tk::QtMachine machine;
    std::set<double> seen;
    for (int i = 0; i < 1000; ++i) {
        double r = machine.random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        seen.insert(r);
    }
    EXPECT_GT(seen.size(), 990u);
}

TEST(MachineTest, ReseedingStartsAnotherSequence) {
    tk::QtMachine a, b;
    a.reseed();
    b.reseed();
    EXPECT_NE(a.random(), b.random());
}

TEST(MachineTest, SecondsOfDayFollowTheClock) {
    tk::QtMachine machine;
    int expected = QTime::currentTime().msecsSinceStartOfDay() / 1000;
    int seconds = machine.secondsOfDay();
    EXPECT_GE(seconds, 0);
    EXPECT_LT(seconds, 86400);
    // The modulus absorbs midnight: a reading of 0 against an expected 86399 gives 86399 % 86399 =
    // 0.
    EXPECT_LE(std::abs(seconds - expected) % 86399, 2);
}

}  // namespace
