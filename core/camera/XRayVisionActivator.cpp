/*
 * Fades an x-ray effect in on tracked objects that are hidden from the camera and out again once
 * they are visible. Awake builds a renderer list and an intensity for each object, then starts
 * RayRoutine. Each pass of the routine takes one object, asks IsBlocked about it and writes the
 * eased intensity to its renderers.
 */
#include "core/camera/XRayVisionActivator.hpp"

#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics3d/Collider.hpp"
#include "engine/physics3d/Physics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<XRayVisionActivator>("XRayVisionActivator")
                              .Field("_isActive", &XRayVisionActivator::_isActive)
                              .Field("_shootingRayDelay", &XRayVisionActivator::_shootingRayDelay)
                              .Field("_xRayIntensity", &XRayVisionActivator::_xRayIntensity)
                              .Field("_changingSpeed", &XRayVisionActivator::_changingSpeed)
                              .Field("_xRayObjects", &XRayVisionActivator::_xRayObjects)
                              .Field("_cameraObject", &XRayVisionActivator::_cameraObject)
                              .Field("_layerMasks", &XRayVisionActivator::_layerMasks);
constexpr float kSeeThroughAlpha = 0.2f;
} // namespace

void XRayVisionActivator::Awake() {
    _xRayPropertyID = engine::Material::PropertyToID("_XRayIntensity");
    for (const auto& object : _xRayObjects) {
        std::vector<engine::Ref<engine::Renderer>> renderers;
        if (object) {
            for (engine::Renderer* r : object->GetComponentsInChildren<engine::Renderer>(false)) renderers.emplace_back(r);
        }
        // Pushed even for an empty reference, because _xRayObjects, _renderersLists and
        // _intensityValues share one index. Adding tracked objects after this point would break
        // that match.
        _renderersLists.push_back(std::move(renderers));
        _intensityValues.push_back(0.0f);
    }
    if (!_cameraObject) _cameraObject = gameObject;
    StartCoroutine(RayRoutine());
}

bool XRayVisionActivator::IsBlocked(engine::GameObject* tracked) {
    const engine::Vector3 target = tracked->transform->GetPosition();
    // Taking x and y from the object makes the ray run straight along z. An object at (3, 2, 0)
    // and a camera at z -10 give an origin of (3, 2, -10) and a length of 10.
    const engine::Vector3 origin(target.x, target.y, _cameraObject->transform->GetPosition().z);
    const engine::Vector3 d = target - origin;
    bool blocked = false;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, d.Normalized(), d.Magnitude(), _layerMasks)) {
        engine::GameObject* hitObject = hit.collider ? hit.collider->gameObject : nullptr;
        if (!hitObject || hitObject == tracked) continue;
        bool seeThrough = false;
        if (const engine::Renderer* renderer = hitObject->GetComponent<engine::Renderer>()) {
            const auto material = renderer->GetSharedMaterial();
            const std::string path = material ? material->GetMainTexture() : std::string();
            const auto texture = path.empty() ? nullptr : engine::Resources::Load<engine::Texture2D>(path);
            // An unreadable texture blocks.
            if (texture && texture->IsReadable()) {
                // Texture coordinates become pixels: 0.5 on a 256 wide texture is column 128.
                const int x = static_cast<int>(hit.textureCoord.x * static_cast<float>(texture->GetWidth()));
                const int y = static_cast<int>(hit.textureCoord.y * static_cast<float>(texture->GetHeight()));
                // Alpha at the hit point decides, so the transparent part of a sprite does not
                // hide the object.
                seeThrough = texture->GetPixel(x, y).a < kSeeThroughAlpha;
            }
        }
        // One hit that is not see-through is enough. Hits without a renderer, material or texture
        // count as blocking too.
        blocked = blocked || !seeThrough;
    }
    return blocked;
}

engine::Routine XRayVisionActivator::RayRoutine() {
    std::size_t i = 0;
    // Clearing _isActive ends the routine for good; setting it again does not restart it.
    while (_isActive) {
        if (_xRayObjects.empty()) co_return;
        if (i >= _xRayObjects.size()) i = 0;
        engine::GameObject* tracked = _xRayObjects[i].Get();
        if (tracked && _cameraObject) {
            _thereIsSomethingBetween = IsBlocked(tracked);
            // With a 0.02 frame and the default delay and speed, one step is 0.02 * 0.01 * 5 =
            // 0.001.
            const float change = (_thereIsSomethingBetween ? 1.0f : -1.0f) * engine::Time::deltaTime *
                                 _shootingRayDelay * _changingSpeed;
            _intensityValues[i] = engine::Mathf::Clamp01(_intensityValues[i] + change);
            for (const auto& renderer : _renderersLists[i]) {
                if (!renderer) continue;
                engine::MaterialPropertyBlock block;
                // Reading the current block first keeps other property overrides on the renderer.
                renderer->GetPropertyBlock(block);
                block.SetFloat(_xRayPropertyID, _xRayIntensity * _intensityValues[i]);
                renderer->SetPropertyBlock(block);
            }
        }
        // One object per wait: with four tracked objects, each is tested every fourth step.
        i = (i + 1) % _xRayObjects.size();
        co_await engine::WaitForSecondsRealtime(_shootingRayDelay);
    }
}

} // namespace Tallowick::Wrenfall
