#pragma once
// A power-up pick-up. Touched by the player character, its kind joins the
// character's active kinds for `duration` seconds, a countdown widget shows
// on the gameplay canvas, the pick-up plays its animation and effect and
// hides; when the time is up the kind leaves and the pick-up goes (or waits
// to be taken again). Concrete emblems add their effect through the On*
// hooks; the networked variants replace the virtual operations below, in
// this slot order.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/Enumerators.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/Routine.hpp"
#include "engine/Vector3.hpp"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class MeshRenderer;
class ObjectTemplate;
} // namespace engine

namespace Tallowick::Wrenfall {

class EmblemController;
class PlayerController;

class Emblem : public engine::Behaviour {
public:
    using EmblemTypes = Enumerators::EmblemTypes;
    using EmblemPickUpType = Enumerators::EmblemPickUpType;

    // Where the countdown widget sits on the canvas (local pixels).
    static inline const engine::Vector3 timerPosition{416.0f, -310.0f, 0.0f};
    static constexpr const char* timerPrefabPath = "TEMPLATE_TIMER_PREFAB";

    // ---- virtual operations, in slot order
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnEffectStarted() {}
    virtual void OnEffectFinished() {}
    virtual void ApplyEffectToPlayer();
    virtual void RemoveEffectFromPlayer();

    void Update() override { OnUpdate(); }
    void FixedUpdate() override { OnFixedUpdate(); }

    void SetTargetEmblemController(EmblemController* controller);
    // Time left back to `duration`.
    void ResetTimer();
    // Ends the countdown now and clears the controller's trampoline mark.
    void TimerQuickEnd();
    // Editing-time defaults: the kind named like the class, the text from the class name,
    // the animated object from child 0.
    void Reset();

    bool inUse() const { return inUse_; }
    EmblemController* Controller() const { return emblemController.Get(); }
    const std::string& ClassName() const { return className_; }
    float TimeLeft() const { return _timer; }

    // ---- fields, in declaration order
    bool destroyAfterUse = true;
    float duration = 10.0f;
    engine::Ref<EmblemController> emblemController;
    EmblemTypes emblemType = EmblemTypes::NONE;
    bool useUITimer = true;
    engine::Ref<engine::GameObject> canvas;
    std::string emblemText;
    // Sprite content path the widget shows.
    std::string emblemImage;
    bool hasAnim = false;
    engine::Ref<engine::GameObject> animatedObject;
    EmblemPickUpType pickUpParticleType = EmblemPickUpType::RANDOM;
    std::shared_ptr<engine::ObjectTemplate> timerPrefab;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> objectAnim;
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<engine::GameObject> _activeParticle;
    engine::Ref<engine::MeshRenderer> _mesh;
    float _timer = 0.0f;
    std::uint16_t networkID = 0;

protected:
    explicit Emblem(std::string className);
    // The start hook without finding the character: animators, the pick-up effect, the widget.
    void SetUp();
    // The character the controller belongs to; null without one.
    PlayerController* Player() const;

private:
    void ShowWidget();
    void SetPickUpShown(bool shown);
    engine::Routine HideAfter(float seconds);
    engine::Routine EndEffectAfter(float seconds);
    engine::Routine Countdown();

    std::string className_;
    bool inUse_ = false;
};

} // namespace Tallowick::Wrenfall
