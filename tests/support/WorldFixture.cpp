#include "WorldFixture.hpp"

#include <cstdlib>

#include "engine/MainThread.hpp"
#include "engine/Random.hpp"
#include "engine/prefs/DataFolder.hpp"

namespace support {

void WorldFixture::SetUp() {
    previousEcho_ = engine::Debug::EchoToStderr();
    if (!std::getenv("WRENFALL_TEST_LOG")) engine::Debug::SetEchoToStderr(false);
    log_ = std::make_unique<engine::LogCapture>();
    engine::MainThread::Clear();
    // No test may write preferences or saves into the real user data folder.
    dataDir_ = std::make_unique<TempFolder>();
    engine::DataFolder::SetPersistentDataPath(dataDir_->Path());
    // Tests see the same draws every run.
    engine::Random::InitState(12345);
    world_ = std::make_unique<engine::World>();
    pump_ = std::make_unique<FramePump>(*world_);
}

void WorldFixture::TearDown() {
    pump_.reset();
    world_.reset();
    log_.reset();
    engine::DataFolder::Reset();
    dataDir_.reset();
    engine::Debug::SetEchoToStderr(previousEcho_);
}

} // namespace support
