#pragma once
// Raised when bytes from the wire do not form what the reader expects:
// a payload that ends early, a count that cannot fit, a malformed header.

#include <stdexcept>
#include <string>

namespace Tallowick::Wrenfall {

class WireFormatError : public std::runtime_error {
public:
    explicit WireFormatError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace Tallowick::Wrenfall
