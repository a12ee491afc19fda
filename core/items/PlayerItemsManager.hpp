#pragma once
// The one keeper of the items the player has unlocked, in the catalogue's
// twelve tiered lists; the store's purchase adds to it.

#include "core/items/TieredItemLists.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace Tallowick::Wrenfall {

class PlayerItemsManager : public engine::Behaviour, public TieredItemLists {
public:
    static inline engine::Ref<PlayerItemsManager> Instance;

    void Awake() override;
};

} // namespace Tallowick::Wrenfall
