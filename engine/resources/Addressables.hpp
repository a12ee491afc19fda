#pragma once
// Addressable assets: content under content/addressables/, loaded by key (the
// path there without extension) asynchronously. The handle completes on the
// main thread in a later frame; Release lets go of the asset. Addressable
// scenes are the build's scenes, loaded by name through the SceneManager.

#include "engine/MainThread.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/AsyncOperationHandle.hpp"
#include "engine/resources/ContentPath.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/SceneManager.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Addressables {
public:
    static std::filesystem::path Root() { return Resources::Root() / "addressables"; }

    template <typename T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view key) {
        auto state = std::make_shared<typename AsyncOperationHandle<T>::State>();
        std::string k(key);
        // A refused key fails in the later frame like a missing one, after its log line now.
        bool safe = ContentPath::Resolve(Root(), k, "Addressables.LoadAssetAsync").has_value();
        MainThread::Post([state, k, safe] {
            if (state->released) return;
            if (safe)
                state->result = Resources::LoadFrom(Root(), k, Resources::LoaderType<T>(), &Resources::IsA<T>,
                                                    "Addressables.LoadAssetAsync");
            state->status = state->result ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
            auto callbacks = std::move(state->completed);
            state->completed.clear();
            for (auto& cb : callbacks) cb(AsyncOperationHandle<T>(state));
        });
        return AsyncOperationHandle<T>(state);
    }

    template <typename T>
    static void Release(AsyncOperationHandle<T>& handle) {
        if (!handle.GetState()) return;
        handle.GetState()->released = true;
        handle.GetState()->result.reset();
        handle.GetState()->completed.clear();
    }

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName,
                                                          LoadSceneMode mode = LoadSceneMode::Single) {
        return SceneManager::LoadSceneAsync(sceneName, mode);
    }
};

} // namespace engine
