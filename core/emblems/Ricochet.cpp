/*
 * Registers the ricochet settings for content and turns the two angle fields into one range when
 * the emblem starts.
 */
#include "core/emblems/Ricochet.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Ricochet>("Ricochet")
                              .Base<Emblem>()
                              .Field("BounceCount", &Ricochet::BounceCount)
                              .Field("_minRicochetAngle", &Ricochet::_minRicochetAngle)
                              .Field("_maxRicochetAngle", &Ricochet::_maxRicochetAngle);
} // namespace

Ricochet::Ricochet() : Emblem("Ricochet") {}

// A minimum of 0 centres the range: (0, 60) becomes -30 to 30, while (10, 40) stays as it is.
void Ricochet::OnStart() { Angles = RicochetAngles(_minRicochetAngle, _maxRicochetAngle); }

} // namespace Tallowick::Wrenfall
