/*
 * Runs a pick-up from touch to expiry, leaving the effect itself to subclass hooks. Start finds
 * the player's controller and SetUp prepares the animators, particle and timer prefab. A trigger
 * contact leads to ApplyEffectToPlayer, which records the emblem on the controller and player,
 * hides the pick-up, shows the timer widget, starts the countdown and calls OnEffectStarted. When
 * _timer runs out, RemoveEffectFromPlayer undoes the records, calls OnEffectFinished and either
 * destroys the object or makes it ready to be picked up again.
 */
#include "core/emblems/Emblem.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "core/emblems/EmblemController.hpp"
#include "core/emblems/EmblemUISpeed.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Quaternion.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/CircleCollider2D.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
using EmblemTypes = Enumerators::EmblemTypes;
using EmblemPickUpType = Enumerators::EmblemPickUpType;

// Serves both the enum registration and the name lookup in Reset. The array size must change along
// with the rows: too few rows would leave null names, which RegisterEmblemTypes would turn into
// strings.
constexpr std::array<std::pair<const char*, EmblemTypes>, 19> kEmblemTypeNames = {{
    {"NONE", EmblemTypes::NONE},
    {"ARMOUR", EmblemTypes::ARMOUR},
    {"DISABLE_GUN", EmblemTypes::DISABLE_GUN},
    {"DOUBLE_BONUS", EmblemTypes::DOUBLE_BONUS},
    {"DOUBLE_TIME", EmblemTypes::DOUBLE_TIME},
    {"ENERGY_SHIELD", EmblemTypes::ENERGY_SHIELD},
    {"ENRAGED_MONSTERS", EmblemTypes::ENRAGED_MONSTERS},
    {"GATTLING_GUN", EmblemTypes::GATTLING_GUN},
    {"INFINITE_JUMPS", EmblemTypes::INFINITE_JUMPS},
    {"INSTANT_KILL", EmblemTypes::INSTANT_KILL},
    {"INVINCIBILITY", EmblemTypes::INVINCIBILITY},
    {"JETPACK", EmblemTypes::JETPACK},
    {"LESS_BULLETS", EmblemTypes::LESS_BULLETS},
    {"POISONED_BLOODLUST", EmblemTypes::POISONED_BLOODLUST},
    {"REVERSED_MOVEMENT", EmblemTypes::REVERSED_MOVEMENT},
    {"RICOCHET", EmblemTypes::RICOCHET},
    {"SLEEPING", EmblemTypes::SLEEPING},
    {"SUPERMAN_DASH", EmblemTypes::SUPERMAN_DASH},
    {"UPGRADED_ENERGY_SHIELD", EmblemTypes::UPGRADED_ENERGY_SHIELD},
}};

// Returns a value only so that the constant below can run it during static initialisation.
bool RegisterEmblemTypes() {
    std::vector<std::pair<std::string, int>> table;
    for (const auto& [name, value] : kEmblemTypeNames) table.emplace_back(name, static_cast<int>(value));
    engine::TypeRegistry::AddEnum(typeid(EmblemTypes), std::move(table));
    return true;
}

const bool emblemTypes = RegisterEmblemTypes();
const auto pickUpTypes = engine::RegisterEnum<EmblemPickUpType>({{"RANDOM", EmblemPickUpType::RANDOM},
                                                                 {"NONE", EmblemPickUpType::NONE},
                                                                 {"BLUE", EmblemPickUpType::BLUE},
                                                                 {"GREEN", EmblemPickUpType::GREEN},
                                                                 {"PURPLE", EmblemPickUpType::PURPLE},
                                                                 {"RED", EmblemPickUpType::RED}});

// Only fields that content may set are listed; running state such as _timer and inUse_ stays out.
const auto registration = engine::Register<Emblem>("Emblem")
                              .Field("destroyAfterUse", &Emblem::destroyAfterUse)
                              .Field("duration", &Emblem::duration)
                              .Field("emblemController", &Emblem::emblemController)
                              .Field("emblemType", &Emblem::emblemType)
                              .Field("useUITimer", &Emblem::useUITimer)
                              .Field("canvas", &Emblem::canvas)
                              .Field("emblemText", &Emblem::emblemText)
                              .Field("emblemImage", &Emblem::emblemImage)
                              .Field("hasAnim", &Emblem::hasAnim)
                              .Field("animatedObject", &Emblem::animatedObject)
                              .Field("pickUpParticleType", &Emblem::pickUpParticleType)
                              .Field("timerPrefab", &Emblem::timerPrefab)
                              .Field("networkID", &Emblem::networkID);

std::string Upper(std::string text) {
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char
    // first.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
} // namespace

// The class name is used in log messages, and Reset uses it to fill in the type and label. The
// operations make the three methods callable by name.
Emblem::Emblem(std::string className) : className_(std::move(className)) {
    RegisterOperation("Reset", [this] { Reset(); });
    RegisterOperation("ResetTimer", [this] { ResetTimer(); });
    RegisterOperation("TimerQuickEnd", [this] { TimerQuickEnd(); });
}

// The player is reached only through the controller, so this is null while no controller is set
// and callers must check it.
PlayerController* Emblem::Player() const {
    return emblemController ? emblemController->GetPlayerController() : nullptr;
}

// A controller that is already set is kept. If the search finds none either, setup still runs, and
// ApplyEffectToPlayer later turns the pick-up down.
void Emblem::Start() {
    if (!emblemController) {
        engine::GameObject* player = engine::GameObject::FindWithTag("Player");
        emblemController = player ? player->GetComponent<EmblemController>() : nullptr;
    }
    SetUp();
}

void Emblem::SetUp() {
    animator = GetComponent<engine::Animator>();
    if (hasAnim && animatedObject) objectAnim = animatedObject->GetComponent<engine::Animator>();
    _mesh = GetComponentInChildren<engine::MeshRenderer>(true);

    if (pickUpParticleType != EmblemPickUpType::NONE) {
        if (auto effect = EmblemController::DeterminePickUpAsset(pickUpParticleType)) {
            _activeParticle = engine::Instantiate(effect, transform);
            // The effect is created ahead of time and kept inactive, so a pick-up only has to
            // switch it on.
            if (_activeParticle) _activeParticle->SetActive(false);
        }
    }
    if (useUITimer) {
        if (!canvas) canvas = engine::GameObject::FindWithTag("Gameplay_UI_Canvas");
        timerPrefab = engine::Resources::Load<engine::ObjectTemplate>(timerPrefabPath);
    }
    // The subclass hook comes last, so it can use everything prepared above.
    OnStart();
}

void Emblem::OnTriggerEnter2D(engine::Collider2D& other) {
    // One pick-up applies once: a second "Player" collider in the same step finds it in use.
    if (inUse_ || !other.gameObject->CompareTag("Player")) return;
    ApplyEffectToPlayer();
}

void Emblem::ApplyEffectToPlayer() {
    PlayerController* player = Player();
    if (!player) {
        engine::Debug::LogWarning(className_ + " emblem has no player emblem controller; not picked up");
        return;
    }
    // Set only once a player is known, so a pick-up that was turned down can be tried again.
    inUse_ = true;
    player->activeEmblems.push_back(emblemType);
    emblemController->ActiveEmblems.emplace_back(this);

    // Stays zero without a pick-up animation, and the object is then hidden at once. Otherwise
    // hiding waits for the length of the animator state, so 0.8 keeps it visible for 0.8 seconds.
    float hideAfter = 0.0f;
    if (hasAnim) {
        if (animator) animator->SetTrigger("Reset");
        if (objectAnim) {
            objectAnim->SetTrigger("pickUp");
            hideAfter = objectAnim->GetCurrentAnimatorStateInfo(0).length;
        }
    }
    if (hideAfter > 0.0f)
        StartCoroutine(HideAfter(hideAfter));
    else
        SetPickUpShown(false);

    if (_activeParticle) {
        _activeParticle->SetActive(true);
        auto* particles = _activeParticle->GetComponentInChildren<engine::ParticleSystem>(true);
        if (particles) particles->Play(true);
        // Without a particle system the wait is zero seconds, and the effect object is then
        // destroyed.
        StartCoroutine(EndEffectAfter(particles ? particles->main.duration : 0.0f));
    }

    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);

    if (timerPrefab) ShowWidget();

    StartCoroutine(Countdown());
    OnEffectStarted();
}

// Each missing piece only shortens the work: without a canvas the widget stays unparented, and
// without an EmblemUISpeed component it is shown but not filled in. The effect itself doesn't
// depend on it.
void Emblem::ShowWidget() {
    if (!canvas) canvas = engine::GameObject::FindWithTag("Gameplay_UI_Canvas");
    timerObject = engine::Instantiate(timerPrefab, timerPosition, engine::Quaternion::identity);
    if (!timerObject) return;
    if (canvas) timerObject->transform->SetParent(canvas->transform, false);
    auto* widget = timerObject->GetComponent<EmblemUISpeed>();
    if (!widget) return;
    if (widget->emblemText) widget->emblemText->text = emblemText;
    if (widget->emblemImage) widget->emblemImage->sprite = emblemImage;
    widget->Duration(duration);
}

void Emblem::RemoveEffectFromPlayer() {
    inUse_ = false;
    if (emblemController) {
        auto& emblems = emblemController->ActiveEmblems;
        if (auto it = std::find(emblems.begin(), emblems.end(), this); it != emblems.end()) emblems.erase(it);
    }
    if (PlayerController* player = Player()) {
        auto& kinds = player->activeEmblems;
        // Two emblems of the same kind each add an entry, so only one is erased and the other
        // emblem's record stays.
        if (auto it = std::find(kinds.begin(), kinds.end(), emblemType); it != kinds.end()) kinds.erase(it);
    }
    // Runs after the lists are updated, so a subclass sees them without this emblem.
    OnEffectFinished();
    if (destroyAfterUse) Destroy(gameObject);

    if (animator) animator->SetTrigger("Reset");
    // The collider was switched off at pick-up and has to be on again before the emblem can be
    // touched once more.
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(true);
    SetPickUpShown(true);
}

void Emblem::SetPickUpShown(bool shown) {
    if (animatedObject) animatedObject->SetActive(shown);
    if (_mesh) _mesh->SetEnabled(shown);
}

engine::Routine Emblem::HideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetPickUpShown(false);
}

engine::Routine Emblem::EndEffectAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The particle object may have gone during the wait, so it is checked again before use.
    if (!_activeParticle) co_return;
    if (auto* particles = _activeParticle->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Stop(true);
    Destroy(_activeParticle.Get());
}

// The remaining time is a member so that ResetTimer and TimerQuickEnd can change a countdown
// already running. With a duration of 5, a ResetTimer after 3 seconds sets _timer from 2 back to
// 5, for about 8 seconds in all.
engine::Routine Emblem::Countdown() {
    _timer = duration;
    while (_timer > 0.0f) {
        co_yield nullptr;
        _timer -= engine::Time::deltaTime;
    }
    RemoveEffectFromPlayer();
}

void Emblem::SetTargetEmblemController(EmblemController* controller) { emblemController = controller; }

void Emblem::ResetTimer() { _timer = duration; }

void Emblem::TimerQuickEnd() {
    // The effect doesn't end inside this call: Countdown leaves its loop when it next resumes, and
    // only then removes the effect.
    _timer = 0.0f;
    if (emblemController) emblemController->trampolinePlaced = false;
}

// Fills in only what is still unset, so values chosen by hand survive.
void Emblem::Reset() {
    if (emblemType == EmblemTypes::NONE) {
        const std::string upper = Upper(className_);
        for (const auto& [name, value] : kEmblemTypeNames) {
            engine::Debug::Log(engine::NumberText::Format("{0} : {1}", upper, std::string(name)));
            // "Jetpack" is compared as "JETPACK" and takes that row's type; a name that matches no
            // row leaves the type at NONE.
            if (upper == name) emblemType = value;
        }
    }
    if (emblemText.empty()) {
        emblemText = className_;
        // Underscores become spaces for display, so "Instant_Kill" is shown as "Instant Kill".
        std::replace(emblemText.begin(), emblemText.end(), '_', ' ');
    }
    if (!animatedObject) {
        engine::Transform* child = transform->GetChild(0);
        animatedObject = child ? child->gameObject : nullptr;
    }
}

} // namespace Tallowick::Wrenfall
