#include "engine/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

World& Component::GetWorld() const { return gameObject->GetWorld(); }

std::string Component::GetTypeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : raw;
    // Drop namespaces, but not the ones inside template arguments.
    const std::size_t angle = name.find('<');
    const std::size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

const std::string& Component::GetName() const { return gameObject->name; }

bool Component::CompareTag(std::string_view tag) const { return gameObject->CompareTag(tag); }

void Component::RegisterOperation(std::string name, std::function<void()> operation) {
    RegisterOperation(std::move(name), Operation([op = std::move(operation)](const OperationArgument&) { op(); }));
}

void Component::RegisterOperation(std::string name, Operation operation) {
    for (auto& entry : operations_) {
        if (entry.first == name) {
            entry.second = std::move(operation);
            return;
        }
    }
    operations_.emplace_back(std::move(name), std::move(operation));
}

bool Component::HasOperation(std::string_view name) const {
    for (const auto& entry : operations_)
        if (entry.first == name) return true;
    return false;
}

bool Component::CallOperation(std::string_view name, const OperationArgument& argument) {
    for (const auto& entry : operations_) {
        if (entry.first != name) continue;
        // Copied: the operation may register or replace operations while it runs.
        Operation op = entry.second;
        const std::string hook(name);
        World::RunHook(*this, hook.c_str(), [&] { op(argument); });
        return true;
    }
    return false;
}

} // namespace engine
