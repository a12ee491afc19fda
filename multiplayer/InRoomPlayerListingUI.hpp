#pragma once
// One player's row on the in-room page of the lobby.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Text;
}

namespace Tallowick::Wrenfall {

class InRoomPlayerListingUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> playerInfoText;

    void ChangePlayerInforText(const std::string& text);
};

} // namespace Tallowick::Wrenfall
