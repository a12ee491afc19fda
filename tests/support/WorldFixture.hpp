#pragma once
// GoogleTest fixture: a fresh current World per test, the log captured (and
// its stderr echo muted unless WRENFALL_TEST_LOG is set), the app's data
// folder pointed at a fresh temporary folder, frame pumping, and teardown of
// everything the test made. The world is torn down in TearDown, after the
// test body's locals are gone; its destructor runs no hooks.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Debug.hpp"
#include "engine/Engine.hpp"
#include "FramePump.hpp"
#include "TempFolder.hpp"

namespace support {

class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::World& World() { return *world_; }
    engine::LogCapture& Log() { return *log_; }
    FramePump& Pump() { return *pump_; }

    // `frames` frames of `deltaSeconds` each.
    void Step(int frames = 1, float deltaSeconds = 0.02f) { pump_->Step(frames, deltaSeconds); }
    // One frame with exactly one fixed step.
    void StepFixed() { pump_->StepFixed(); }
    engine::GameObject* Create(const std::string& name = "Object") { return world_->CreateGameObject(name); }
    // This test's own data folder (removed at teardown).
    const std::filesystem::path& DataDir() const { return dataDir_->Path(); }

    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<FramePump> pump_;
    std::unique_ptr<TempFolder> dataDir_;
    bool previousEcho_ = true;
};

} // namespace support
