#pragma once
#include <functional>
#include <vector>

namespace bench {

// One figure beside its floor.
struct Pair {
    double figure = 0, floor = 0, ratio = 0;
};

// A figure measured against its floor in alternated pairs (figure, floor, figure, floor...),
// so that a drift of the machine's speed touches both halves of a pair alike; the ratio is
// the median of the pairs' ratios. The worst pair, the one of the largest ratio, shows what
// the median hides.
struct PairedFigures {
    double figure, floor, ratio;  // medians
    Pair worst;
};

// `figure` and `floor` each run one measurement and return its value; a first pair, not
// counted, warms caches.
PairedFigures pairedRuns(int pairs, const std::function<double()>& figure, const std::function<double()>& floor);

// The same from pairs measured elsewhere (figures[i] beside floors[i]); both as long.
PairedFigures pairedFigures(const std::vector<double>& figures, const std::vector<double>& floors);

double median(std::vector<double> values);

}  // namespace bench
