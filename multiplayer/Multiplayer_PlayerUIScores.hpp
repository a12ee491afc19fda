#pragma once
// A score mirror: copies a ranking row's kills text and player picture onto its own each frame.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class Multiplayer_PlayerUIScores : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_referenceText;
    engine::Ref<engine::Image> m_referencePic;
    engine::Ref<engine::Text> m_text;
    engine::Ref<engine::Image> m_playerPic;

    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
