#pragma once
// Components with annotated fields for the save file tests, registered under
// names of their own: every base type the file stores, a named enumeration,
// a registered record, and fields the file cannot hold.

#include <cstdint>
#include <string>
#include <vector>

#include "account/SaveAttribute.hpp"
#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/Vector2.hpp"

namespace savefile_test {

enum class Colour { Red, Green, Blue };

struct Loot {
    std::int32_t gold = 0;
    std::string item;
};

class SaveTestChest : public engine::Behaviour {
public:
    std::int32_t coins = 0;
    float weight = 0.0f;
    double precise = 0.0;
    bool opened = false;
    std::string label;
    std::int64_t big = 0;
    std::uint8_t small = 0;
    std::int8_t tiny = 0;
    std::int16_t shortValue = 0;
    std::uint16_t unsignedShort = 0;
    std::uint32_t unsignedValue = 0;
    char letter = 'a';
    Colour colour = Colour::Red;
    Loot loot;
    // The file holds none of these.
    engine::Ref<engine::GameObject> owner;
    std::vector<int> history;
    engine::Vector2 spot;
    // Not annotated.
    int notSaved = 0;
};

class SaveTestCounter : public engine::Behaviour {
public:
    std::int32_t count = 0;
};

} // namespace savefile_test
