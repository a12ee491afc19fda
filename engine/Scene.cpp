/*
 * Hands out a copy of the root list, which later scene changes leave untouched.
 */
#include "engine/Scene.hpp"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const { return roots_; }

} // namespace engine
