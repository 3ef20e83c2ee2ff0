#pragma once
#include <random>

#include "toolkit/services.h"

namespace tk {

// The real machine: the primary screen, a Mersenne twister, the wall clock.
class QtMachine : public Machine {
public:
    QtMachine();
    int screenWidth() override;
    double random() override;
    void reseed() override;
    int secondsOfDay() override;

private:
    std::mt19937 generator_;
};

}  // namespace tk
