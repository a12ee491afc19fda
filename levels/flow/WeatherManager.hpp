#pragma once
// A level's weather holder; levels place it, it does nothing yet.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class WeatherManager : public engine::Behaviour {};

} // namespace Tallowick::Wrenfall
