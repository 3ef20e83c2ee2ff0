/*
 * Declares registerScreens, which registers the A1 screens with a program.
 */
#pragma once
#include "toolkit/program.h"

namespace exam_a1 {

void registerScreens(tk::Program& app);

}  // namespace exam_a1
