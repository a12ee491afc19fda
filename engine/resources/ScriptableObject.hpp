#pragma once
// Base of authored data assets (item definitions, level lists, controllers):
// plain records whose type is registered in the field registry and whose
// values come from a JSON file {"asset": "<TypeName>", "fields": {...}}.

#include "engine/resources/Asset.hpp"

namespace engine {

class ScriptableObject : public Asset {};

} // namespace engine
