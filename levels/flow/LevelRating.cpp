/*
 * Shows a rating by switching star objects on and off, with a separate particle object for new
 * unlocks. The rating is also a registered field, so Start applies the stored value once, and
 * SetAchievedRating stores and shows later ones.
 */
#include "levels/flow/LevelRating.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
using Rating = Enumerators::LevelRating;

const auto ratings = engine::RegisterEnum<Rating>(
    {{"None", Rating::None}, {"One", Rating::One}, {"Two", Rating::Two}, {"Three", Rating::Three}});
const auto registration = engine::Register<LevelRating>("LevelRating")
                              .Field("newUnlockParticle", &LevelRating::newUnlockParticle)
                              .Field("star1", &LevelRating::star1)
                              .Field("star2", &LevelRating::star2)
                              .Field("star3", &LevelRating::star3)
                              .Field("_achievedRating", &LevelRating::_achievedRating);
} // namespace

void LevelRating::SetAchievedRating(Rating rating) {
    _achievedRating = rating;
    // Relies on None to Three having the values 0 to 3: Two then gives 2, so star1 and star2 go on
    // and star3 goes off. A missing star still counts, which keeps the others in step.
    const int stars = static_cast<int>(rating);
    int i = 1;
    for (const auto& star : {star1, star2, star3}) {
        if (star) star->SetActive(stars >= i);
        ++i;
    }
}

void LevelRating::ToggleParticle(bool flag) {
    if (newUnlockParticle) newUnlockParticle->SetActive(flag);
}

void LevelRating::LevelUnlocked() { ToggleParticle(true); }

void LevelRating::Awake() {
    RegisterOperation("LevelUnlocked", [this] { LevelUnlocked(); });
}

void LevelRating::Start() { SetAchievedRating(_achievedRating); }

} // namespace Tallowick::Wrenfall
