/*
 * Steps a renderer's texture through the cells of a sheet. Start works out the size of one cell
 * and scales the texture to it; Update uses the clock only to notice that a new frame is due,
 * while iX and iY hold the cell to show.
 */
#include "levels/hazards/AnimatedTextureScript.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<AnimatedTextureScript>("AnimatedTextureScript")
                              .Field("_uvTieX", &AnimatedTextureScript::_uvTieX)
                              .Field("_uvTieY", &AnimatedTextureScript::_uvTieY)
                              .Field("_fps", &AnimatedTextureScript::_fps);

constexpr const char* kMainTex = "_MainTex";
} // namespace

void AnimatedTextureScript::Start() {
    // Checked first because the cell size divides by both counts and Update takes a remainder by
    // their product.
    if (_uvTieX < 1 || _uvTieY < 1) {
        engine::Debug::Log("AnimatedTextureScript: " + gameObject->name + " needs at least one column and row");
        SetEnabled(false);
        return;
    }
    _size = engine::Vector2(1.0f / static_cast<float>(_uvTieX), 1.0f / static_cast<float>(_uvTieY));
    _myRenderer = GetComponent<engine::Renderer>();
    if (!_myRenderer) {
        SetEnabled(false);
        return;
    }
    if (auto material = _myRenderer->GetMaterial()) material->SetTextureScale(kMainTex, _size);
}

void AnimatedTextureScript::Update() {
    if (!_myRenderer) return;
    const int cells = _uvTieX * _uvTieY;
    const int index = static_cast<int>(engine::Time::timeSinceLevelLoad * static_cast<float>(_fps)) % cells;
    if (index == _lastIndex) return;
    // Built before the counters advance. With three rows, iY 1 gives a vertical offset of 2/3 and
    // iY 2 gives 1/3.
    const engine::Vector2 offset(iX * _size.x, 1.0f - _size.y * iY);
    iX += 1.0f;
    if (iX >= static_cast<float>(_uvTieX)) {
        if (_uvTieY != 1) iY += 1.0f;
        iX = 0.0f;
        if (iY >= static_cast<float>(_uvTieY)) iY = 1.0f;
    }
    if (auto material = _myRenderer->GetMaterial()) material->SetTextureOffset(kMainTex, offset);
    // It starts at -1, so the first Update after level load sees a change and sets an offset.
    _lastIndex = index;
}

} // namespace Tallowick::Wrenfall
