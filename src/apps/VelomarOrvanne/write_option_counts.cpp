// Writes the option count of every question of an answer key, one a line, for the generator
// of stand-in question pictures: write_option_counts <file> [405]
#include <fstream>
#include <iostream>
#include <string>

#include "bank/answer_key.h"
#include "bank/answer_key_405.h"

int main(int argc, char** argv) {
    bool bank405 = argc == 3 && std::string(argv[2]) == "405";
    if (argc != 2 && !bank405) {
        std::cerr << "usage: write_option_counts <file> [405]\n";
        return 1;
    }
    std::ofstream out(argv[1]);
    if (bank405)
        for (int q = 1; q <= bank::kQuestionCount405; ++q) out << bank::bangdapan405(q)->options << '\n';
    else
        for (int q = 1; q <= bank::kQuestionCount; ++q) out << bank::bangdapan(q)->options << '\n';
    return out ? 0 : 1;
}
