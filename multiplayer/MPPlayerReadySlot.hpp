#pragma once
// One player's row on the match's ready screen: the player's name and a
// status picture that shows waiting until the player is marked ready.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class MPPlayerReadySlot : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_currentImage;
    // Sprite content paths.
    std::string m_waitingImage;
    std::string m_readyImage;
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::GameObject> ReadImage;
    engine::Ref<engine::RectTransform> ReadImageTransform;
    bool m_isReady = false;

    // The row's name as given (the label shows it escaped, since players choose their names).
    void SetPlayerName(const std::string& name);
    const std::string& GetPlayerName() const { return playerName; }
    void SetReady();

private:
    std::string playerName;
};

} // namespace Tallowick::Wrenfall
