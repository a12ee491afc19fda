#pragma once
// Plays a sprite sheet of `_uvTieX` x `_uvTieY` cells on its renderer's
// material at `_fps`, one cell per change of the frame index, row by row from
// the top. As the game has always done, the bottom row is never reached (rows
// 1 to `_uvTieY` - 1 show; row 1 alone for one or two rows).

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"
#include "engine/render/Renderer.hpp"

namespace Tallowick::Wrenfall {

class AnimatedTextureScript : public engine::Behaviour {
public:
    float iX = 0.0f;
    float iY = 1.0f;
    // Columns and rows of the sheet.
    int _uvTieX = 1;
    int _uvTieY = 1;
    int _fps = 10;
    engine::Vector2 _size;
    engine::Ref<engine::Renderer> _myRenderer;
    int _lastIndex = -1;

    void Start() override;
    void Update() override;
};

} // namespace Tallowick::Wrenfall
