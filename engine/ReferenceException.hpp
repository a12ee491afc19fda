#pragma once
// Thrown when game code reaches through an empty or missing Ref. The hook or
// routine that did it is aborted and logged; the frame goes on.

#include <stdexcept>
#include <string>

namespace engine {

class ReferenceException : public std::runtime_error {
public:
    explicit ReferenceException(const std::string& message) : std::runtime_error(message) {}
    static ReferenceException Missing(const char* typeName);
    static ReferenceException Null();
};

} // namespace engine
