#pragma once
// Static batching: the renderers below a root are combined for drawing once,
// in the place they stand then, and drawn from that batch afterwards.

namespace engine {

class GameObject;

class StaticBatchingUtility {
public:
    // The renderers of the root's descendants (not the root's own), active or not.
    static void Combine(GameObject* staticBatchRoot);
};

} // namespace engine
