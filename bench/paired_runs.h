#pragma once
#include <functional>
#include <vector>

namespace bench {

// A figure measured against its floor in alternated pairs (figure, floor, figure, floor...),
// so that a drift of the machine's speed touches both halves of a pair alike; the ratio is
// the median of the pairs' ratios.
struct PairedFigures {
    double figure, floor, ratio;  // medians
};

// `figure` and `floor` each run one measurement and return its value; a first pair, not
// counted, warms caches.
PairedFigures pairedRuns(int pairs, const std::function<double()>& figure, const std::function<double()>& floor);

double median(std::vector<double> values);

}  // namespace bench
