#pragma once
// A loaded (or formerly loaded) scene: its name, build index, handle and root
// objects in order. The world owns every scene record for its whole life, so a
// Scene* stays valid after the scene is unloaded (isLoaded is then false).

#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

class Scene {
public:
    std::string name;
    std::string path;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = false;

    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }
    bool IsValid() const { return isLoaded; }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::vector<GameObject*> roots_;
};

} // namespace engine
