/*
 * Builds the texts for access through a bad reference; the destroyed-object text names the type in
 * readable form.
 */
#include "engine/ReferenceException.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

ReferenceException ReferenceException::Missing(const char* typeName) {
    int status = 0;
    // The demangled name comes from malloc, so it is released with std::free. If demangling fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeName, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : typeName;
    // Drops the namespaces: "engine::Transform" becomes "Transform".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return ReferenceException("The object of type '" + name +
                              "' has been destroyed but you are still trying to access it.");
}

ReferenceException ReferenceException::Null() {
    return ReferenceException("Object reference not set to an instance of an object.");
}

} // namespace engine
