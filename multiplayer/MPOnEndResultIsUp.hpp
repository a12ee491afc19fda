#pragma once
// When the end result comes up, every other canvas of the match screen goes:
// all of allCanvas but the sixth, which holds the results.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MPOnEndResultIsUp : public engine::Behaviour {
public:
    static constexpr size_t KeptCanvas = 5;

    std::vector<engine::Ref<engine::GameObject>> allCanvas;

    void OnEnable() override;
};

} // namespace Tallowick::Wrenfall
