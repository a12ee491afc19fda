// The jitter buffer's release rule with the match's size 1 and tolerance 2:
// each row adds some snapshots, then reads once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/Buffer.hpp"

using Tallowick::Wrenfall::Buffer;

namespace {

struct Read {
    int added; // snapshots added before the read
    int expectedQueued; // what the read finds
    std::vector<int> released;
};

struct Case {
    std::string name;
    int initial;
    std::vector<Read> reads;
};

class BufferReleaseRule : public ::testing::TestWithParam<Case> {};

TEST_P(BufferReleaseRule, ReleasesByTheRule) {
    Buffer<int> buffer(1, 2);
    int next = 0;
    for (int i = 0; i < GetParam().initial; ++i) buffer.Add(next++);
    int row = 0;
    for (const Read& read : GetParam().reads) {
        for (int i = 0; i < read.added; ++i) buffer.Add(next++);
        EXPECT_EQ(buffer.Size(), read.expectedQueued) << "read " << row;
        EXPECT_EQ(buffer.Get(), read.released) << "read " << row;
        ++row;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buffer, BufferReleaseRule,
    ::testing::Values(
        // Steady: two queued at each read, one released, the counter kept at 0.
        Case{"steady", 2, {{0, 2, {0}}, {1, 2, {1}}, {1, 2, {2}}, {1, 2, {3}}}},
        // Three, three, four: the third surplus read cuts back to one.
        Case{"surplus", 3, {{0, 3, {0}}, {1, 3, {1}}, {2, 4, {2, 3, 4}}}},
        // The counter is not reset by that release: the next surplus read releases at once.
        Case{"surplus lasts", 3, {{0, 3, {0}}, {1, 3, {1}}, {1, 3, {2, 3}}, {2, 3, {4, 5}}}},
        // One, one, one, one: the third and fourth hold theirs; two queued release one and restart.
        Case{"shortage", 0, {{1, 1, {0}}, {1, 1, {1}}, {1, 1, {}}, {0, 1, {}}, {1, 2, {2}}, {0, 1, {3}}}},
        Case{"empty", 0, {{0, 0, {}}, {0, 0, {}}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(Buffer, ResetQueueEmptiesIt) {
    Buffer<int> buffer(1, 2);
    buffer.Add(1);
    buffer.Add(2);
    buffer.ResetQueue();
    EXPECT_EQ(buffer.Size(), 0);
    EXPECT_TRUE(buffer.Get().empty());
}

} // namespace
