/*
 * Parses the held text as JSON afresh on each call, without throwing.
 */
#include "engine/resources/TextAsset.hpp"

namespace engine {

nlohmann::ordered_json TextAsset::Json() const { return nlohmann::ordered_json::parse(text, nullptr, false); }

} // namespace engine
