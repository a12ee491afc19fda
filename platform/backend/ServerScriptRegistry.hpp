#pragma once
// Server-side scripts of the embedded backend: C++ functions registered by
// name. A script answers with a JSON result or fails by throwing (the
// exception's text becomes the call's error message).

#include "platform/backend/ServerScriptContext.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <string>

namespace platform {

using ServerScript = std::function<nlohmann::json(const nlohmann::json& args, ServerScriptContext& context)>;

class ServerScriptRegistry {
public:
    // A second registration under the same name replaces the first.
    void Register(const std::string& name, ServerScript script);
    void Unregister(const std::string& name);
    // Null when no script has that name.
    const ServerScript* Find(const std::string& name) const;

private:
    std::map<std::string, ServerScript> scripts_;
};

} // namespace platform
