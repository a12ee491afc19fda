/*
 * Carries scene loads and unloads over several frames through queues held by a system of the
 * world. FrameUpdate takes loads through two progress steps, a read and an activation, and then
 * turns to the unloads; FrameEnd closes the scenes given to QueueClose. One update activates at
 * most one load and carries out at most one unload, and loads activate in the order they were
 * queued.
 */
#include "engine/scene/SceneLoadSystem.hpp"

#include "engine/Scene.hpp"
#include "engine/World.hpp"

#include <algorithm>

namespace engine {

namespace {
// Early in the frame-update systems: a scene activated this frame is there for LateUpdate.
constexpr int SystemOrder = -1000;
constexpr float ReadyProgress = 0.9f;
} // namespace

SceneLoadSystem& SceneLoadSystem::Of(World& world) { return world.GetOrAddSystem<SceneLoadSystem>(SystemOrder, world); }

void SceneLoadSystem::QueueLoad(std::shared_ptr<AsyncOperation> operation, SceneManager::Request request,
                                LoadSceneMode mode) {
    // Starts at step 0 and fresh: the first update only clears the flag, the next two report 0.3
    // and 0.6, and the fourth reads the scene and may activate it at once.
    loads_.push_back({std::move(operation), std::move(request), mode, {}, 0, true});
}

void SceneLoadSystem::QueueUnload(std::shared_ptr<AsyncOperation> operation, Scene* scene) {
    unloads_.push_back({std::move(operation), scene, true});
}

void SceneLoadSystem::QueueReadLoad(SceneManager::Request request, nlohmann::ordered_json document,
                                    LoadSceneMode mode) {
    // The document is already read, so the load enters at step 3 and can activate in the next
    // update, though still behind earlier loads. Its operation is not handed out, so activation
    // stays allowed.
    loads_.push_back({std::make_shared<AsyncOperation>(), std::move(request), mode, std::move(document), 3, false});
}

void SceneLoadSystem::QueueClose(Scene* scene) {
    // A scene asked for twice before the frame ends is closed once.
    if (std::find(closing_.begin(), closing_.end(), scene) == closing_.end()) closing_.push_back(scene);
}

std::vector<std::string> SceneLoadSystem::PendingLoadNames() const {
    std::vector<std::string> names;
    for (const Load& load : loads_) names.push_back(load.request.name);
    return names;
}

void SceneLoadSystem::FrameEnd() {
    // Taken out first, so a close queued while these run waits for the next FrameEnd instead of
    // changing the list being walked.
    std::vector<Scene*> closing = std::move(closing_);
    closing_.clear();
    for (Scene* scene : closing) SceneManager::Close(world_, scene);
}

void SceneLoadSystem::FrameUpdate(float) {
    // Loads in the order asked; a held load keeps the ones behind it from activating.
    bool earlierWaiting = false;
    for (auto it = loads_.begin(); it != loads_.end();) {
        Load& load = *it;
        if (load.fresh) {
            load.fresh = false;
            earlierWaiting = true;
            ++it;
            continue;
        }
        if (load.step < 2) {
            ++load.step;
            load.operation->SetProgress(0.3f * static_cast<float>(load.step));
        } else if (load.step == 2) {
            ++load.step;
            if (!SceneManager::Read(load.request, load.document)) {
                // Copied because erase destroys the entry that load refers to.
                auto op = load.operation;
                it = loads_.erase(it);
                op->Complete(nullptr, true);
                continue;
            }
            load.operation->SetProgress(ReadyProgress);
        }
        // Not an else branch, so a scene read in this update can activate in it too.
        if (load.step == 3 && load.operation->allowSceneActivation && !earlierWaiting) {
            // What activation needs is taken out before the entry is erased, so PendingLoadNames
            // no longer lists this load when Activate and the callbacks run.
            auto op = load.operation;
            SceneManager::Request request = std::move(load.request);
            nlohmann::ordered_json document = std::move(load.document);
            LoadSceneMode mode = load.mode;
            it = loads_.erase(it);
            Scene* scene = SceneManager::Activate(world_, request, document, mode);
            op->Complete(scene, scene == nullptr);
            // Callbacks may have queued more; restart from the front next frame.
            break;
        }
        // Later loads still advance and read their scenes behind this one; they just cannot
        // activate.
        earlierWaiting = true;
        ++it;
    }

    // Two unloads queued together finish one update apart: the first update clears both flags, the
    // second closes one scene and the third the other.
    for (auto it = unloads_.begin(); it != unloads_.end();) {
        if (it->fresh) {
            it->fresh = false;
            ++it;
            continue;
        }
        auto op = it->operation;
        Scene* scene = it->scene;
        it = unloads_.erase(it);
        bool closed = SceneManager::Close(world_, scene);
        op->Complete(scene, !closed);
        break;
    }
}

} // namespace engine
