#include "paired_runs.h"

#include <algorithm>
#include <vector>

namespace bench {

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

PairedFigures pairedRuns(int pairs, const std::function<double()>& figure, const std::function<double()>& floor) {
    figure();
    floor();
    std::vector<double> figures, floors, ratios;
    for (int i = 0; i < pairs; ++i) {
        figures.push_back(figure());
        floors.push_back(floor());
        ratios.push_back(figures.back() / floors.back());
    }
    return {median(figures), median(floors), median(ratios)};
}

}  // namespace bench
