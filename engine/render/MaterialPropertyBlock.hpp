/*
 * Holds float and colour values in two maps keyed by property id. The overloads that take a name
 * hash it and forward to the id versions, so both forms reach the same entry.
 */
#pragma once
// Per-renderer property values drawn over its materials without copying them
// (by property id, see Material::PropertyToID).

#include <string_view>
#include <unordered_map>

#include "engine/Color.hpp"
#include "engine/render/Material.hpp"

namespace engine {

// Floats and colours are separate, so one id may have a value in both.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float value) { floats_[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Material::PropertyToID(name), value); }
    // 0 when absent.
    float GetFloat(int id) const {
        auto it = floats_.find(id);
        return it == floats_.end() ? 0.0f : it->second;
    }
    float GetFloat(std::string_view name) const { return GetFloat(Material::PropertyToID(name)); }
    void SetColor(int id, const Color& value) { colors_[id] = value; }
    void SetColor(std::string_view name, const Color& value) { SetColor(Material::PropertyToID(name), value); }
    Color GetColor(int id) const {
        auto it = colors_.find(id);
        return it == colors_.end() ? Color::black : it->second;
    }
    // The getters return 0 or black for a missing id, so only this and HasColor can tell an unset
    // value from a stored 0 or black.
    bool HasFloat(int id) const { return floats_.count(id) != 0; }
    bool HasColor(int id) const { return colors_.count(id) != 0; }
    bool IsEmpty() const { return floats_.empty() && colors_.empty(); }
    void Clear() {
        floats_.clear();
        colors_.clear();
    }

private:
    std::unordered_map<int, float> floats_;
    std::unordered_map<int, Color> colors_;
};

} // namespace engine
