#pragma once
// The optional argument of a call by name (animation events, SendMessage):
// nothing, a text, an integer or a float.

#include <string>

namespace engine {

struct OperationArgument {
    enum class Kind { None, Text, Integer, Float };
    Kind kind = Kind::None;
    std::string text;
    int integer = 0;
    float real = 0.0f;

    OperationArgument() = default;
    OperationArgument(std::string value) : kind(Kind::Text), text(std::move(value)) {}
    OperationArgument(const char* value) : kind(Kind::Text), text(value ? value : "") {}
    OperationArgument(int value) : kind(Kind::Integer), integer(value) {}
    OperationArgument(float value) : kind(Kind::Float), real(value) {}
};

} // namespace engine
