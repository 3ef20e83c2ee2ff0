// Writes the option count of every question of the answer key, one a line, for the
// generator of stand-in question pictures.
#include <fstream>
#include <iostream>

#include "bank/answer_key.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_option_counts <file>\n";
        return 1;
    }
    std::ofstream out(argv[1]);
    for (int q = 1; q <= bank::kQuestionCount; ++q) out << bank::bangdapan(q)->options << '\n';
    return out ? 0 : 1;
}
