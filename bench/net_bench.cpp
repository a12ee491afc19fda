// Encoding and decoding the two busiest messages: a full game update with
// eight players (tag 25) and one player input (tag 27). Beside each, a plain
// copy of the same bytes: the ratio to the copy is the figure to watch.

#include "net/messages/GameUpdateData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/PlayerInputData.hpp"
#include "net/messages/Tags.hpp"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace Tallowick::Wrenfall;

namespace {

// Only the id changes between calls, so every record that carries an animation adds the same
// strings and lists to the message.
AnimationData Animation(uint16_t id) {
    return AnimationData(id, 3, {"Run", "Jump", "Shoot"}, {6, 8, 10},
                         {AnimatorTypeContainer(1, true, 0, 0.0f, false), AnimatorTypeContainer(2, false, 3, 0.0f, false),
                          AnimatorTypeContainer(3, false, 0, 0.75f, true)});
}

BulletSpawnData Bullet() {
    return BulletSpawnData(4, {1.0f, 2.0f}, 30.0f, {12.0f, 4.0f}, 80);
}

// Holds 24 player records (8 players with 3 each), 8 health updates, 8 bullets and 6 balloons.
// Nothing is random, so encode, decode and copy all work on the same content.
GameUpdateData FullUpdate() {
    GameUpdateData g;
    g.Frame = 123456;
    for (uint16_t p = 1; p <= 8; ++p) {
        PlayerUpdateDataArray block;
        for (uint32_t s = 0; s < 3; ++s) {
            // The flag and the bullet go together: only the third record of each player, frame
            // 1002, has a real bullet, while the other two carry a default one.
            block.PlayerUpdateDatas.push_back(PlayerUpdateData(
                p, 90.0f, {10.0f * p, 2.5f}, false, 0, 1000 + s, 99, {}, false, std::vector<bool>(10, false),
                Animation(p), s == 2, s == 2 ? Bullet() : BulletSpawnData()));
        }
        g.PlayerUpdateDataArrays.push_back(block);
        g.ServerHealthUpdates.push_back(PlayerHealthUpdateCommand(p, 80.0f, false, 0.0, {}, 0, false));
        g.BulletData.push_back(SpawnBulletServerResponse(p, p, {1.0f, 1.0f}, 10.0f, {5.0f, 0.0f}));
    }
    for (uint16_t b = 0; b < 6; ++b) {
        g.BalloonUpdateDatas.push_back(BalloonUpdateData(b, 0, b % 2 == 0, {3.0f, 4.0f}, 0.5f));
    }
    return g;
}

// Carries both an animation and a bullet, with the bullet's flag set, so the optional parts are
// part of the measured cost.
PlayerInputData Input() {
    return PlayerInputData(std::vector<bool>(10, false), 3, 98765, {4.0f, -1.0f}, {true, false}, false,
                           {false, false, false}, 0, 99, false, std::vector<bool>(10, false), Animation(3), true, Bullet());
}

// Times building the Message as well as framing it, with a new output vector allocated and freed
// on each pass. The last frame's size is kept for the throughput figure; it is the same each time,
// as the record never changes.
template <class Record>
void Encode(benchmark::State& state, const Record& record, uint16_t tag) {
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> frame = Message::Create(tag, record).EncodeTcpFrame();
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The input comes from Encode, without the TCP framing the other two use, so bytes per second here
// refer to that form's size. The encoding is done once, before the loop.
template <class Record>
void Decode(benchmark::State& state, const Record& record, uint16_t tag) {
    const std::vector<uint8_t> wire = Message::Create(tag, record).Encode();
    for (auto _ : state) {
        // The record is built and destroyed inside the loop, so freeing its lists and strings is
        // timed too.
        Record read = Message::Decode(wire).Deserialize<Record>();
        benchmark::DoNotOptimize(&read);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}

// The floor for the ratio: allocate a buffer of the frame's size, zero it (the vector constructor
// does that) and copy the bytes over.
template <class Record>
void Copy(benchmark::State& state, const Record& record, uint16_t tag) {
    const std::vector<uint8_t> wire = Message::Create(tag, record).EncodeTcpFrame();
    for (auto _ : state) {
        std::vector<uint8_t> copy(wire.size());
        std::memcpy(copy.data(), wire.data(), wire.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * wire.size()));
}

// The record is built before the timed loop starts, and the temporary lives until the call
// returns, so the reference stays valid throughout. The tag has to match the record's type.
void BM_GameUpdateEncode(benchmark::State& s) { Encode(s, FullUpdate(), Tags::GameUpdate); }
void BM_GameUpdateDecode(benchmark::State& s) { Decode(s, FullUpdate(), Tags::GameUpdate); }
void BM_GameUpdateCopy(benchmark::State& s) { Copy(s, FullUpdate(), Tags::GameUpdate); }
void BM_PlayerInputEncode(benchmark::State& s) { Encode(s, Input(), Tags::GamePlayerInput); }
void BM_PlayerInputDecode(benchmark::State& s) { Decode(s, Input(), Tags::GamePlayerInput); }
void BM_PlayerInputCopy(benchmark::State& s) { Copy(s, Input(), Tags::GamePlayerInput); }

} // namespace

// Kept in this order so that each copy is printed right after the encode and decode it is compared
// with.
BENCHMARK(BM_GameUpdateEncode);
BENCHMARK(BM_GameUpdateDecode);
BENCHMARK(BM_GameUpdateCopy);
BENCHMARK(BM_PlayerInputEncode);
BENCHMARK(BM_PlayerInputDecode);
BENCHMARK(BM_PlayerInputCopy);
