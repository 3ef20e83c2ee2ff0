#pragma once
#include <functional>
#include <string>

namespace tk {
class Program;
}

namespace apps {

struct Edition {
    std::function<void(tk::Program&)> registerScreens;
    std::string startScreen;
};

// Opens the edition's start screen in a real window and runs until the program ends, by its
// own way out or on SIGTERM or SIGINT.
// The program folder is the executable's own.
int runWithQt(int& argc, char** argv, const Edition& edition);

}  // namespace apps
