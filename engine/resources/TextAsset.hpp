#pragma once
// A text file of content (".txt", ".json", ".csv", ".bytes", ...), loaded as is.

#include "engine/resources/Asset.hpp"

#include <nlohmann/json.hpp>

namespace engine {

class TextAsset : public Asset {
public:
    std::string text;

    // The text parsed as JSON; a discarded value when it is not JSON.
    nlohmann::ordered_json Json() const;
};

} // namespace engine
