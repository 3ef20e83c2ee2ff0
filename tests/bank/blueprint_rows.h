/*
 * Shared check for the blueprint tests: StepRow holds one expected draw step with its pool given
 * as the test's own pool enum, and expectSteps stops first if the step count differs, then
 * compares every field of each DrawStep in order, turning the enum into the size_t index a
 * DrawStep stores and labelling each mismatch with the procedure name.
 */
#pragma once
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "bank/exam_blueprint.h"

namespace bank {

// One expected draw step of a blueprint, in call order.
template <class Pool> struct StepRow {
    std::string_view proc;
    int first, last;
    Pool pool;
    int count;
    bool group;
};

template <class Pool> void expectSteps(const ExamBlueprint& bp, const std::vector<StepRow<Pool>>& expected) {
    ASSERT_EQ(bp.steps.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const DrawStep& s = bp.steps[i];
        EXPECT_EQ(s.procedure, expected[i].proc);
        EXPECT_EQ(s.first_slot, expected[i].first) << s.procedure;
        EXPECT_EQ(s.last_slot, expected[i].last) << s.procedure;
        EXPECT_EQ(s.pool, static_cast<std::size_t>(expected[i].pool)) << s.procedure;
        EXPECT_EQ(s.count, expected[i].count) << s.procedure;
        EXPECT_EQ(s.group, expected[i].group) << s.procedure;
    }
}

}  // namespace bank
