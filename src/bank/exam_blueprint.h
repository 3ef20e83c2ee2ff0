#pragma once
// Shared shape of an exam blueprint `cautrucde`: the hidden question pools
// of an exam screen, in their stored form, and the draw procedures in the order in which the
// screen's `napdeoto_Click` calls them. Data only: the draw itself belongs to the exam engine.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace bank {

// One hidden list box of question numbers, items in stored (list) order, index 0 first.
struct ExamPool {
    std::string_view name;        // control name, e.g. "bode1a"
    std::span<const int> items;   // question numbers in list order, duplicates kept
    int text_width = 0;           // the stored item texts are zero-padded to this many digits
                                  // (2 for the class B `bode1a`: "01" ... "21"); 0: plain decimal
};

// The stored text of item `index` of a pool ("07" for item 6 of the class B `bode1a`).
// Precondition: index < pool.items.size().
std::string pool_item_text(const ExamPool& pool, std::size_t index);

// One draw procedure of the blueprint.
struct DrawStep {
    std::string_view procedure;   // e.g. "rutcau1", "rutnhom1"
    int first_slot;               // slots first_slot..last_slot, drawn in ascending order
    int last_slot;
    std::size_t pool;             // index into ExamBlueprint::pools
    int count;                    // single draw: the count n; group draw: the constant c (n = c - k)
    bool group;                   // group draw: each drawn item is removed from the pool

    // The count n the procedure uses for slot k (first_slot <= k <= last_slot).
    constexpr int count_for_slot(int slot) const noexcept { return group ? count - slot : count; }
    // How many questions the procedure draws (one per slot).
    constexpr int drawn() const noexcept { return last_slot - first_slot + 1; }
};

struct ExamBlueprint {
    int slots;                         // 30 for classes B and C-D, 20 for A1
    std::span<const ExamPool> pools;   // in the order of the screen's design
    std::span<const DrawStep> steps;   // in the order of the calls of `napdeoto_Click`

    const ExamPool& pool_of(const DrawStep& step) const { return pools[step.pool]; }
};

}  // namespace bank
