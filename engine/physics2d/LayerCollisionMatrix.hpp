#pragma once
// Which of the 32 layers collide with which. Box2D's 16-bit category bits
// cannot hold 32 layers, so the 2D world asks this table in its contact filter.

#include <array>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
public:
    static constexpr int LayerCount = 32;

    // Symmetric: ignoring (a, b) also ignores (b, a). Layers outside 0..31 are ignored.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    bool LayersCollide(int layer1, int layer2) const;
    // Mask of the layers that collide with the given layer.
    std::uint32_t GetLayerCollisionMask(int layer) const;
    void SetLayerCollisionMask(int layer, std::uint32_t mask);
    void Reset();

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < LayerCount; }

private:
    std::array<std::uint32_t, LayerCount> collides_ = AllCollide();

    static constexpr std::array<std::uint32_t, LayerCount> AllCollide() {
        std::array<std::uint32_t, LayerCount> rows{};
        for (auto& row : rows) {
            row = 0xFFFFFFFFu;
        }
        return rows;
    }
};

} // namespace engine
