#pragma once
// The stars and the new-unlock particle of one level button on the map.

#include "core/common/Enumerators.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class LevelRating : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> newUnlockParticle;
    engine::Ref<engine::GameObject> star1;
    engine::Ref<engine::GameObject> star2;
    engine::Ref<engine::GameObject> star3;
    Enumerators::LevelRating _achievedRating = Enumerators::LevelRating::None;

    Enumerators::LevelRating GetAchievedRating() const { return _achievedRating; }
    // Star i shows exactly when the rating is at least i.
    void SetAchievedRating(Enumerators::LevelRating rating);

    void ToggleParticle(bool flag);
    void LevelUnlocked();

    void Awake() override;
    void Start() override;
};

} // namespace Tallowick::Wrenfall
