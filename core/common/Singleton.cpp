/*
 * Turns a type's runtime name into its bare class name by demangling it and cutting off the
 * namespaces.
 */
#include "core/common/Singleton.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Tallowick::Wrenfall {

std::string SingletonTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it. If it fails,
    // the raw name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" too; namespaces end at the last one outside them.
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') {
            ++depth;
        } else if (name[i] == '>') {
            --depth;
        } else if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            // "a::Pool<b::Item>" gives "Pool<b::Item>", as the inner "::" sits at depth 1.
            start = i + 2;
        }
    }
    return name.substr(start);
}

} // namespace Tallowick::Wrenfall
