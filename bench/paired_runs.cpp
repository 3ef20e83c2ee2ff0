/*
 * Takes the medians of figures measured against their floors. pairedRuns calls the two
 * measurements alternately after one uncounted pair, and pairedFigures divides each figure by its
 * floor, keeping the pair with the largest ratio.
 */
#include "paired_runs.h"

#include <algorithm>
#include <vector>

namespace bench {

// Takes a copy, so sorting leaves the caller's vector alone. An empty list gives 0, and an even
// count takes the mean of the two middles: {1,3,5,7} gives 4.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

PairedFigures pairedFigures(const std::vector<double>& figures, const std::vector<double>& floors) {
    std::vector<double> ratios;
    Pair worst;
    // Lists of unequal length are cut to the shorter one.
    for (size_t i = 0; i < figures.size() && i < floors.size(); ++i) {
        ratios.push_back(figures[i] / floors[i]);
        // The first pair seeds `worst`; on a tie the earlier pair is kept.
        if (i == 0 || ratios.back() > worst.ratio) worst = {figures[i], floors[i], ratios.back()};
    }
    return {median(figures), median(floors), median(ratios), worst};
}

PairedFigures pairedRuns(int pairs, const std::function<double()>& figure, const std::function<double()>& floor) {
    // These first results are dropped, so only warmed runs are counted.
    figure();
    floor();
    std::vector<double> figures, floors;
    for (int i = 0; i < pairs; ++i) {
        figures.push_back(figure());
        floors.push_back(floor());
    }
    return pairedFigures(figures, floors);
}

}  // namespace bench
