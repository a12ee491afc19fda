#include "core/common/Enumerators.hpp"

#include <cstdint>
#include <type_traits>

// Checked when the suite compiles: a broken value fails the build, not a run.

namespace Tallowick::Wrenfall {
namespace {

using E = Enumerators;

// Values are stored and sent as numbers: a missing or reordered member shifts every later one.
static_assert(static_cast<int>(E::EmblemTypes::UPGRADED_ENERGY_SHIELD) == 18);
static_assert(static_cast<int>(E::SoundType::BUG_PROJECTILE) == 33);
static_assert(static_cast<int>(E::EnemyIdentifier::DRAGON) == 9);
static_assert(static_cast<int>(E::GameState::PAUSED) == 4);
static_assert(static_cast<int>(E::EmblemPickUpType::RED) == 5);
static_assert(static_cast<int>(E::UIElementEnum::POPUP_SHOP_ABILITIES) == 18);
static_assert(static_cast<int>(E::CharacterStateEnum::TORNADO) == 18);
static_assert(static_cast<int>(E::MissionType::GOLD_RUSH_2) == 44);
static_assert(static_cast<int>(E::ObjectName::LOCKED) == 7);
static_assert(std::is_same_v<std::underlying_type_t<E::MetaObjectType>, std::uint8_t>);
static_assert(std::is_same_v<std::underlying_type_t<E::UserType>, std::uint16_t>);
static_assert(std::is_same_v<std::underlying_type_t<E::GameState>, std::int32_t>);

} // namespace
} // namespace Tallowick::Wrenfall
