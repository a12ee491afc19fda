#pragma once
// Base of everything loaded from content by path: text, object templates,
// data assets, and the asset kinds other engine parts register loaders for.

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;

    std::string name;
    // Content path without extension, relative to the root it came from.
    std::string path;
};

} // namespace engine
