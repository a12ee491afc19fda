#pragma once
// Helpers for backend tests: the shared temporary folder and a way to run one call
// and collect its answer after the main-thread queue has run.

#include "engine/MainThread.hpp"
#include "platform/backend/BackendError.hpp"
#include "platform/backend/IBackendClient.hpp"
#include "support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace backend_test {

using support::TempFolder;

template <class Result>
struct Answer {
    std::optional<Result> result;
    std::optional<platform::BackendError> error;
    int deliveries = 0;

    platform::BackendResultCallback<Result> OnSuccess() {
        return [this](const Result& r) { result = r; ++deliveries; };
    }
    platform::BackendErrorCallback OnError() {
        return [this](const platform::BackendError& e) { error = e; ++deliveries; };
    }
};

// Runs the call, checks nothing arrived inside it, then runs one frame's queue.
template <class Result, class Call>
Answer<Result> Await(Call&& call) {
    Answer<Result> answer;
    call(answer.OnSuccess(), answer.OnError());
    EXPECT_EQ(answer.deliveries, 0) << "answered inside the call";
    engine::MainThread::RunPending();
    EXPECT_EQ(answer.deliveries, 1);
    return answer;
}

} // namespace backend_test
