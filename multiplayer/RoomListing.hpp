#pragma once
// One row of the lobby's room list: the room's name, its taken and total
// slots, and a join button that asks the server for that room.

#include <cstdint>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class RoomListing : public engine::Behaviour {
public:
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> SlotText;
    engine::Ref<engine::Button> JoinButton;

    // The name is shown as typed (never as markup); the join request carries it unchanged.
    void Set(const std::string& name, uint8_t slots, uint8_t maxSlots);
};

} // namespace Tallowick::Wrenfall
