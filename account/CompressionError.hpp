#pragma once
// Thrown by the compression kit's decoders on truncated, inconsistent or
// oversized input; the input stream and any earlier output stay untouched.

#include <stdexcept>

namespace Tallowick::Wrenfall {

class CompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tallowick::Wrenfall
