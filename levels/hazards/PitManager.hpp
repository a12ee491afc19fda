#pragma once
// A platform run with a pit in it.

#include "levels/hazards/PlatformManager.hpp"

namespace Tallowick::Wrenfall {

class PitManager : public PlatformManager {
public:
    engine::Ref<engine::BoxCollider2D> boxCollider2;

    static engine::Bounds GetBoundsOneObject(engine::GameObject* obj);
};

} // namespace Tallowick::Wrenfall
