/*
 * Records how an operation ended and runs its callbacks; the first Complete counts.
 */
#include "engine/scene/AsyncOperation.hpp"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) callback(*this);
    else completed_.push_back(std::move(callback));
}

void AsyncOperation::Complete(Scene* scene, bool failed) {
    if (done_) return;
    scene_ = scene;
    failed_ = failed;
    progress_ = 1.0f;
    // Set before the callbacks run, so one that adds another callback gets it called at once.
    done_ = true;
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& cb : callbacks) cb(*this);
}

} // namespace engine
