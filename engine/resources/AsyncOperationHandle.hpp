#pragma once
// The handle of an addressable load: done in a later frame (never inside the
// call that asked), with the asset or a failure, and a completion callback.
// Copies share one operation.

#include "engine/resources/Asset.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

template <typename T>
class AsyncOperationHandle {
public:
    struct State {
        std::shared_ptr<Asset> result;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        bool released = false;
        std::vector<std::function<void(AsyncOperationHandle<T>)>> completed;
    };

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ && !state_->released; }
    bool IsDone() const { return state_ && state_->status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return state_ ? state_->status : AsyncOperationStatus::None; }
    std::shared_ptr<T> Result() const {
        return IsValid() ? std::dynamic_pointer_cast<T>(state_->result) : nullptr;
    }
    // Called once when done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperationHandle<T>)> callback) {
        if (!state_ || !callback) return;
        if (IsDone()) callback(*this);
        else state_->completed.push_back(std::move(callback));
    }

    const std::shared_ptr<State>& GetState() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

} // namespace engine
