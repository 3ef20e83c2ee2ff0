#include "exam/sheet_design.h"

#include "toolkit/values.h"

namespace exam {

using tk::Design;
using tk::Kind;

namespace {

constexpr int kNumberSize = 225;
constexpr const char* kTickNames[] = {"c1a", "c1b", "c1c", "c1d"};
constexpr const char* kNumberNames[] = {"na", "nb", "nc", "nd"};
constexpr const char* kNumberCaptions[] = {"1", "2", "3", "4"};

tk::Rect pictureOf(const SlotGrid& grid, int slot) {
    for (const SlotPicture& p : grid.pictureExceptions)
        if (p.slot == slot) return p.pos;
    return grid.picture;
}

Design hiddenLabel(const char* name, int index, const char* caption) {
    return {.name = name, .kind = Kind::Label, .index = index, .caption = caption, .visible = false};
}

Design hiddenButton(const char* name, const char* caption) {
    return {.name = name, .kind = Kind::CommandButton, .caption = caption, .visible = false};
}

}  // namespace

const char* DesignTable::keep(std::string text) { return texts_.emplace_back(std::move(text)).c_str(); }

void addSlots(DesignTable& table, const SlotGrid& grid, std::span<const int> builtinNumbers) {
    const int slotCount = static_cast<int>(builtinNumbers.size());
    for (int n = 1; n <= slotCount; ++n) {
        const int column = (n - 1) / grid.rowsPerColumn;
        const int top = grid.firstTop + grid.rowStep * ((n - 1) % grid.rowsPerColumn);
        // The answer box comes first so that its button lies in front of it.
        table.add({.name = "fr1", .kind = Kind::Frame, .index = n,
                   .pos = {grid.boxLeft[column], top, grid.boxWidth, grid.boxHeight},
                   .container = "Picture2", .containerIndex = 1});
        const char* caption = table.keep(tk::CStr(n));
        table.add({.name = table.keep("cau" + tk::CStr(n)), .kind = Kind::CommandButton,
                   .pos = {grid.buttonLeft[column], top, grid.buttonWidth, grid.buttonHeight},
                   .caption = caption, .font = {.size = grid.buttonFont, .bold = true},
                   .fore = tk::kSysButtonText, .back = grid.buttonBack, .tabIndex = n,
                   .container = "Picture2", .containerIndex = 1, .style = tk::ButtonStyle::Graphical});
        for (int k = 0; k < 4; ++k) {
            table.add({.name = kNumberNames[k], .kind = Kind::Label, .index = n,
                       .pos = {grid.numberLeft[k], 0, kNumberSize, kNumberSize},
                       .caption = kNumberCaptions[k],
                       .font = {.name = "MS Sans Serif", .size = grid.numberFont, .bold = true},
                       .fore = tk::kSysInfoText, .backTransparent = true, .container = "fr1",
                       .containerIndex = n});
            table.add({.name = kTickNames[k], .kind = Kind::CheckBox, .index = n,
                       .pos = {grid.tickLeft[k], grid.tickTop, grid.tickWidth, grid.tickHeight},
                       .container = "fr1", .containerIndex = n});
        }
        table.add({.name = "anh", .kind = Kind::Image, .index = n, .pos = pictureOf(grid, n),
                   .visible = false, .border = true, .stretch = true});
        table.add(hiddenLabel("hinh", n, table.keep(tk::CStr(builtinNumbers[static_cast<size_t>(n - 1)]))));
        table.add(hiddenLabel("DA1", n, ""));
        table.add(hiddenLabel("sodapa", n, ""));
        table.add(hiddenLabel("traloi", n, ""));
    }
}

void addMechanics(DesignTable& table, const ExamConfig& config) {
    table.add(hiddenLabel("soindex", 0, "1"));
    table.add(hiddenLabel("dem", 0, "0"));
    table.add(hiddenLabel("thoigian", 0, "Label1"));
    table.add(hiddenLabel("socaudung", 0, ""));
    table.add(hiddenLabel("daurot", 0, ""));
    table.add(hiddenButton("napdeoto", "napde"));
    table.add(hiddenButton("tinhdiem", "Tính điểm "));
    if (config.blueprint)
        for (const bank::ExamPool& pool : config.blueprint->pools)
            table.add({.name = table.keep(std::string(pool.name)), .kind = Kind::ListBox, .visible = false});
    table.add({.name = "Timer1", .kind = Kind::Timer, .interval = 1000});
    table.add({.name = "Timer3", .kind = Kind::Timer, .interval = 500});
}

}  // namespace exam
