/*
 * Turns the floor of a run of steps into a flat list of tokens and back. reportFloorSteps prints
 * every value as one "floor_argument" line, and floorStepsFrom reads the same order: window width
 * and height, the first picture, then for each step its series, key, click x and y, and its
 * picture. A picture is always five tokens: x, y, width, height, then path. Parsing checks that
 * the token count fits this layout before reading anything, and gives nothing as soon as a number
 * does not parse.
 */
#include "floor_steps.h"

#include "probe_report.h"

namespace bench {
namespace {

constexpr qsizetype kPictureTokens = 5;
// A step is its series, key, click x and click y, then a picture, so 4 + 5 = 9 tokens.
constexpr qsizetype kStepTokens = 4 + kPictureTokens;

void reportArgument(const std::string& argument) { report("floor_argument", argument); }
void reportArgument(int argument) { reportArgument(std::to_string(argument)); }

void reportPicture(const PictureAt& picture) {
    // The order here must match the order in which pictureFrom reads the picture back.
    for (int v : {picture.area.x(), picture.area.y(), picture.area.width(), picture.area.height()}) reportArgument(v);
    reportArgument(picture.path);
}

// The tokens from `at` on, as whole numbers; nothing when one is not.
std::optional<std::vector<int>> numbers(const QStringList& tokens, qsizetype at, qsizetype count) {
    // The caller must keep at + count within tokens; floorStepsFrom checks the total size first. A
    // count of 0 gives an empty vector, not nothing.
    std::vector<int> values;
    for (qsizetype i = at; i < at + count; ++i) {
        bool ok = false;
        values.push_back(tokens[i].toInt(&ok));
        if (!ok) return std::nullopt;
    }
    return values;
}

std::optional<PictureAt> pictureFrom(const QStringList& tokens, qsizetype at) {
    const std::optional<std::vector<int>> r = numbers(tokens, at, 4);
    if (!r) return std::nullopt;
    // The path token is taken as it stands, so any text passes as a path.
    return PictureAt{QRect((*r)[0], (*r)[1], (*r)[2], (*r)[3]), tokens[at + 4].toStdString()};
}

}  // namespace

void reportFloorSteps(const FloorSteps& floor) {
    reportArgument(floor.window.width());
    reportArgument(floor.window.height());
    reportPicture(floor.first);
    for (const FloorStep& step : floor.steps) {
        reportArgument(step.series);
        reportArgument(step.key);
        reportArgument(step.click.x());
        reportArgument(step.click.y());
        reportPicture(step.shows);
    }
}

std::optional<FloorSteps> floorStepsFrom(const QStringList& tokens) {
    // The window and first picture take 2 + 5 = 7 tokens, and the rest must be whole steps: 16
    // tokens leave 9, which is one step, while 17 leave 10 and are refused.
    if (tokens.size() < 2 + kPictureTokens || (tokens.size() - 2 - kPictureTokens) % kStepTokens != 0)
        return std::nullopt;
    const std::optional<std::vector<int>> size = numbers(tokens, 0, 2);
    const std::optional<PictureAt> first = pictureFrom(tokens, 2);
    if (!size || !first) return std::nullopt;
    FloorSteps floor{QSize((*size)[0], (*size)[1]), *first, {}};
    // `at` points at a step's series token; its key and click follow at at+1..at+3 and its picture
    // at at+4..at+8.
    for (qsizetype at = 2 + kPictureTokens; at < tokens.size(); at += kStepTokens) {
        const std::optional<std::vector<int>> input = numbers(tokens, at + 1, 3);
        const std::optional<PictureAt> shows = pictureFrom(tokens, at + 4);
        if (!input || !shows) return std::nullopt;
        floor.steps.push_back({tokens[at].toStdString(), (*input)[0], QPoint((*input)[1], (*input)[2]), *shows});
    }
    return floor;
}

}  // namespace bench
