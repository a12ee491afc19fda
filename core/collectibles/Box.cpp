/*
 * Runs a breakable crate whose tag selects its health, reward table and break animation. Start
 * finds the model and animator and draws the reward. Bullets then reach TakeDamage through the
 * trigger, and Break plays the destruction and removes the object once health runs out. The reward
 * is only stored in coinReward and gemReward here.
 */
#include "core/collectibles/Box.hpp"

#include <array>
#include <span>
#include <string>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Mathf.hpp"
#include "engine/Random.hpp"
#include "engine/Vector3.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<Box>("Box").Field("boxHealth", &Box::boxHealth).Field("explode", &Box::explode);

constexpr float kBulletDamage = 2.0f;
constexpr float kRemoveAfterBreak = 1.0f;
constexpr const char* kModel = "Boxes_Rig:joint_Root";

// Up to which reward number a pair of coins and gems is given.
struct Reward {
    int upTo;
    std::int32_t coins;
    std::int32_t gems;
};
// Rows must rise by upTo, since the first one that reaches the number wins: 42 passes 5, 15 and 30
// and stops at 50, giving 5 coins.
constexpr std::array<Reward, 7> kWooden = {
    {{5, 2, 0}, {15, 3, 0}, {30, 4, 0}, {50, 5, 0}, {65, 6, 0}, {80, 7, 0}, {99, 8, 0}}};
constexpr std::array<Reward, 7> kMetal = {
    {{10, 14, 0}, {20, 17, 0}, {35, 20, 0}, {50, 22, 0}, {70, 25, 0}, {85, 0, 1}, {99, 0, 2}}};
constexpr std::array<Reward, 10> kGolden = {{{10, 0, 3},
                                             {20, 15, 3},
                                             {30, 0, 4},
                                             {40, 20, 4},
                                             {50, 0, 5},
                                             {60, 25, 5},
                                             {70, 0, 6},
                                             {80, 35, 6},
                                             {90, 0, 7},
                                             {99, 40, 7}}};

struct Kind {
    const char* tag;
    float health;
    // Damage shows once the health after a hit is at or below this.
    float showsDamageAt;
    float typeBox;
    std::span<const Reward> rewards;
};
// At 2 damage a bullet, wood breaks on the second hit, metal on the third and gold on the fifth.
// Gold shows damage after two hits, when 10 has dropped to 6.
constexpr std::array<Kind, 3> kKinds = {{{"WoodenBox", 4.0f, 4.0f, 0.0f, kWooden},
                                         {"MetalBox", 6.0f, 4.0f, 1.0f, kMetal},
                                         {"GoldenBox", 10.0f, 6.0f, 2.0f, kGolden}}};

const Kind* KindOf(const engine::GameObject& crate) {
    for (const Kind& kind : kKinds) {
        if (crate.CompareTag(kind.tag)) return &kind;
    }
    return nullptr;
}
} // namespace
void Box::Start() {
    for (engine::Transform* t : GetComponentsInChildren<engine::Transform>(true)) {
        if (t->gameObject->name == kModel) {
            _boxModel = t;
            break;
        }
    }
    _boxAnimator = GetComponentInChildren<engine::Animator>();
    const int rewardNumber = engine::Random::Range(1, 100);
    engine::Debug::Log("Reward Number = " + std::to_string(rewardNumber));
    SetReward(rewardNumber);
}

void Box::SetReward(int rewardNumber) {
    // Another tag keeps its authored health and no reward.
    const Kind* kind = KindOf(*gameObject);
    if (!kind) return;
    boxHealth = kind->health;
    // A number above the last row would leave both rewards as they were.
    for (const Reward& reward : kind->rewards) {
        if (rewardNumber <= reward.upTo) {
            coinReward = reward.coins;
            gemReward = reward.gems;
            return;
        }
    }
}

void Box::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject->CompareTag("Bullet")) return;
    TakeDamage(kBulletDamage);
    // Bullets are pooled: sending it back keeps its collider for its next shot.
    other.gameObject->SetActive(false);
}

void Box::TakeDamage(float amount) {
    Trigger("GetHit");
    // Rounded to whole points, so an amount of 0.4 plays the hit reaction but costs no health.
    boxHealth -= static_cast<float>(engine::Mathf::RoundToInt(amount));
    if (boxHealth <= 0.0f) {
        // Returning here keeps the damaged idle from being set on a crate that is already
        // breaking.
        Break();
        return;
    }
    const Kind* kind = KindOf(*gameObject);
    if (kind && boxHealth <= kind->showsDamageAt && _boxAnimator) _boxAnimator->SetBool("IdleDamage", true);
}

void Box::Break() {
    // The object lives on for kRemoveAfterBreak, so its collider goes first to keep further
    // bullets from hitting it.
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    // Scaling to zero hides the intact model while the object stays active for the break
    // animation.
    if (_boxModel) _boxModel->SetLocalScale(engine::Vector3::zero);
    const Kind* kind = KindOf(*gameObject);
    if (_boxAnimator) {
        // Set before the trigger so the type is already in place when the animator reacts to
        // Destroy.
        if (kind) _boxAnimator->SetFloat("TypeBox", kind->typeBox);
        _boxAnimator->SetTrigger("Destroy");
    }
    Destroy(gameObject, kRemoveAfterBreak);
}

void Box::Trigger(const char* name) {
    if (_boxAnimator) _boxAnimator->SetTrigger(name);
}

} // namespace Tallowick::Wrenfall
