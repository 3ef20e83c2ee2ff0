#include "benched_programs.h"

namespace bench {

// A second program joins with its roads, its probe target and a row here.
const std::vector<BenchedProgram>& benchedPrograms() {
    static const std::vector<BenchedProgram> programs{
        {roads450(), VELOMAR_ORVANNE_FOLDER, VELOMAR_ORVANNE_PROBE},
        {roads405(), VELOMAR_FOLDER, VELOMAR_PROBE},
    };
    return programs;
}

}  // namespace bench
