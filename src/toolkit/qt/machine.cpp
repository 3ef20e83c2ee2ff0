/*
 * Answers the machine's questions from the primary screen, a Mersenne twister seeded from the
 * clock at construction, and the local time.
 */
#include "toolkit/qt/machine.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTime>
#include <chrono>

namespace tk {

QtMachine::QtMachine() { reseed(); }

int QtMachine::screenWidth() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

// 53 random bits over 2^53: never 1.0, which a distribution's rounding may give.
double QtMachine::random() {
    // 27 bits and 26 bits form one 53-bit integer; the largest, 2^53 - 1, divides to just under 1.
    double high = generator_() >> 5, low = generator_() >> 6;
    return (high * 67108864.0 + low) / 9007199254740992.0;
}

void QtMachine::reseed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::mt19937::result_type>(now));
}

int QtMachine::secondsOfDay() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

}  // namespace tk
