#pragma once
// A scene load or unload that runs over several frames. Progress rises to 0.9
// while the scene is read; with allowSceneActivation false it stays there (not
// done) until activation is allowed, then the scene's objects are created,
// progress becomes 1 and the operation is done.

#include <functional>
#include <vector>

namespace engine {

class Scene;

class AsyncOperation {
public:
    // Set false to hold a loaded scene back; setting it true lets it activate in a later frame.
    bool allowSceneActivation = true;
    int priority = 0;

    float GetProgress() const { return progress_; }
    bool IsDone() const { return done_; }
    // Done without having done its work (missing or malformed scene).
    bool HasFailed() const { return failed_; }
    // The scene it loaded (or unloaded); null before activation and on failure.
    Scene* GetScene() const { return scene_; }

    // Called once when the operation is done; at once when it already is.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Engine side.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete(Scene* scene, bool failed);

private:
    std::vector<std::function<void(AsyncOperation&)>> completed_;
    Scene* scene_ = nullptr;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
};

} // namespace engine
