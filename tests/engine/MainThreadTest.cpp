/*
 * Exercises the queue of callbacks posted for the main thread; each test clears this shared queue
 * first and then drains it by hand.
 */
#include "engine/Debug.hpp"
#include "engine/MainThread.hpp"

#include <gtest/gtest.h>

TEST(MainThread, WorkPostedWhileRunningWaitsForTheNextFrame) {
    engine::MainThread::Clear();
    int ran = 0;
    engine::MainThread::Post([&] {
        ++ran;
        engine::MainThread::Post([&] { ++ran; });
    });
    EXPECT_EQ(engine::MainThread::RunPending(), 1);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(engine::MainThread::RunPending(), 1);
    EXPECT_EQ(ran, 2);
}

TEST(MainThread, AThrowingCallbackIsLoggedAndTheRestRun) {
    engine::MainThread::Clear();
    engine::LogCapture capture;
    int ran = 0;
    // Posted first, so the second callback can run only if the exception is contained.
    engine::MainThread::Post([] { throw std::runtime_error("boom"); });
    engine::MainThread::Post([&] { ++ran; });
    engine::MainThread::RunPending();
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(capture.Contains("boom"));
}
