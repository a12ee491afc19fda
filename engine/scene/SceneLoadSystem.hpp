#pragma once
// The frame side of asynchronous scene loads and unloads of one world. Each
// frame after the one that asked, a load's progress rises (0.3, 0.6, then 0.9
// with the file read); from 0.9 it activates when allowed and when every load
// asked before it has activated, so held loads keep later ones waiting.

#include "engine/IWorldSystem.hpp"
#include "engine/scene/AsyncOperation.hpp"
#include "engine/scene/SceneManager.hpp"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

class SceneLoadSystem : public IWorldSystem {
public:
    explicit SceneLoadSystem(World& world) : world_(world) {}

    static SceneLoadSystem& Of(World& world);

    void QueueLoad(std::shared_ptr<AsyncOperation> operation, SceneManager::Request request, LoadSceneMode mode);
    void QueueUnload(std::shared_ptr<AsyncOperation> operation, Scene* scene);
    // A load whose file is already read: it activates at the next update, in order.
    void QueueReadLoad(SceneManager::Request request, nlohmann::ordered_json document, LoadSceneMode mode);
    // Closed at the end of the frame, after the deferred destroys.
    void QueueClose(Scene* scene);

    // Names of the scenes asked for and not yet activated (held ones too), in the order asked.
    std::vector<std::string> PendingLoadNames() const;

    void FrameUpdate(float deltaTime) override;
    void FrameEnd() override;

private:
    struct Load {
        std::shared_ptr<AsyncOperation> operation;
        SceneManager::Request request;
        LoadSceneMode mode;
        nlohmann::ordered_json document;
        int step = 0;
        bool fresh = true;
    };
    struct Unload {
        std::shared_ptr<AsyncOperation> operation;
        Scene* scene;
        bool fresh = true;
    };

    World& world_;
    std::deque<Load> loads_;
    std::deque<Unload> unloads_;
    std::vector<Scene*> closing_;
};

} // namespace engine
