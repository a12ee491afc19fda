/*
 * Gives a component access to its object and world, a readable type name and a registry of named
 * operations. Registrations end in AddOperation, which keeps one entry per name, and lookups go
 * through FindOperation. CallOperation checks the argument's kind before it runs the operation
 * through World::RunHook. The accessors follow gameObject without a check, so the component must
 * be attached before they are used.
 */
#include "engine/Component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

World& Component::GetWorld() const { return gameObject->GetWorld(); }

std::string Component::GetTypeName() const {
    const char* raw = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the
    // raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : raw;
    // Drop namespaces, but not the ones inside template arguments.
    const std::size_t angle = name.find('<');
    // The backward search starts at the first '<', so "engine::Pool<game::Enemy>" becomes
    // "Pool<game::Enemy>" and not "Enemy>".
    const std::size_t colon = name.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    if (colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

const std::string& Component::GetName() const { return gameObject->name; }

bool Component::CompareTag(std::string_view tag) const { return gameObject->CompareTag(tag); }

void Component::RegisterOperation(std::string name, std::function<void()> operation) {
    // The wrapper drops the argument, so a plain function fits the same storage as one that reads
    // it.
    AddOperation(std::move(name), OperationArgument::Kind::None,
                 [op = std::move(operation)](const OperationArgument&) { op(); });
}

void Component::RegisterOperation(std::string name, Operation operation) {
    AddOperation(std::move(name), OperationArgument::Kind::None, std::move(operation));
}

void Component::AddOperation(std::string name, OperationArgument::Kind parameter, Operation operation) {
    for (auto& entry : operations_) {
        // Replacing in place keeps names unique, so FindOperation can stop at its first match.
        if (entry.name == name) {
            entry.parameter = parameter;
            entry.run = std::move(operation);
            return;
        }
    }
    operations_.push_back({std::move(name), parameter, std::move(operation)});
}

// The pointer leads into operations_ and may dangle after the next registration, so callers must
// not keep it.
const Component::NamedOperation* Component::FindOperation(std::string_view name) const {
    for (const auto& entry : operations_)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool Component::HasOperation(std::string_view name) const { return FindOperation(name) != nullptr; }

OperationArgument::Kind Component::GetOperationParameter(std::string_view name) const {
    const NamedOperation* entry = FindOperation(name);
    return entry ? entry->parameter : OperationArgument::Kind::None;
}

bool Component::CallOperation(std::string_view name, const OperationArgument& argument) {
    const NamedOperation* entry = FindOperation(name);
    if (!entry) return false;
    if (!OperationArgument::Fits(entry->parameter, argument.kind)) {
        Debug::LogWarning("Operation " + GetTypeName() + "." + std::string(name) + " takes " +
                          OperationArgument::Describe(entry->parameter) + ", not " +
                          OperationArgument::Describe(argument.kind) + "; call skipped");
        // Still true: the name is known, and false is kept for unknown names.
        return true;
    }
    // Copied: the operation may register or replace operations while it runs.
    Operation op = entry->run;
    // A string_view need not end in a null character, and its text might belong to something the
    // operation changes.
    const std::string hook(name);
    World::RunHook(*this, hook.c_str(), [&] { op(argument); });
    return true;
}

} // namespace engine
