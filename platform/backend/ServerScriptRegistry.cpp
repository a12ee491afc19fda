/*
 * Keeps scripts in a map by name; a pointer from Find stays valid until that name is unregistered,
 * and registering the name again changes the script behind it.
 */
#include "platform/backend/ServerScriptRegistry.hpp"

namespace platform {

void ServerScriptRegistry::Register(const std::string& name, ServerScript script) {
    scripts_[name] = std::move(script);
}

void ServerScriptRegistry::Unregister(const std::string& name) { scripts_.erase(name); }

const ServerScript* ServerScriptRegistry::Find(const std::string& name) const {
    auto it = scripts_.find(name);
    return it == scripts_.end() ? nullptr : &it->second;
}

} // namespace platform
