#pragma once
// A prototype player card: its selection mark, title and avatar picture, with no behaviour yet.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Tallowick::Wrenfall {

class PlayerCard : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> playerIconSelected;
    engine::Ref<engine::Text> playerTitle;
    engine::Ref<engine::Image> playerAvatarPreview;
};

} // namespace Tallowick::Wrenfall
