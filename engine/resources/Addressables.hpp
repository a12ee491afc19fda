#pragma once
// Addressable assets: content under content/addressables/, loaded by key (the
// path there without extension) asynchronously. The handle completes on the
// main thread in a later frame; Release lets go of the asset. Addressable
// scenes are the build's scenes, loaded by name through the SceneManager.

#include "engine/MainThread.hpp"
#include "engine/Object.hpp"
#include "engine/Ref.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/AsyncOperationHandle.hpp"
#include "engine/resources/ContentPath.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/SceneManager.hpp"

#include <functional>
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

    // Loads the template under `key` and instantiates it (under `parent` when it still
    // exists) in a later frame; `done` gets the instance, or null when the key failed.
    static void InstantiateAsync(std::string_view key, Transform* parent,
                                 std::function<void(GameObject*)> done) {
        Ref<Transform> parentRef(parent);
        bool wantsParent = parent != nullptr;
        LoadAssetAsync<ObjectTemplate>(key).OnCompleted(
            [parentRef, wantsParent, done = std::move(done)](AsyncOperationHandle<ObjectTemplate> handle) {
                GameObject* instance = nullptr;
                if (handle.Result() && (!wantsParent || parentRef))
                    instance = Instantiate(handle.Result(), parentRef.Get());
                if (done) done(instance);
            });
    }
    // Destroys an instance made by InstantiateAsync (at the end of the frame, as Destroy does).
    static void ReleaseInstance(GameObject* instance) { Object::Destroy(instance); }

    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName,
                                                          LoadSceneMode mode = LoadSceneMode::Single) {
        return SceneManager::LoadSceneAsync(sceneName, mode);
    }
};

} // namespace engine
