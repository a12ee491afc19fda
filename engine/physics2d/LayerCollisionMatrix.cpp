/*
 * Stores one 32-bit row per layer, where bit n says whether that layer collides with layer n, and
 * keeps the rows symmetric by making single edits through IgnoreLayerCollision.
 */
#include "engine/physics2d/LayerCollisionMatrix.hpp"

namespace engine {

void LayerCollisionMatrix::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!IsValidLayer(layer1) || !IsValidLayer(layer2)) {
        return;
    }
    const auto bit1 = 1u << layer1;
    const auto bit2 = 1u << layer2;
    // Both rows change together: ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    if (ignore) {
        collides_[layer1] &= ~bit2;
        collides_[layer2] &= ~bit1;
    } else {
        collides_[layer1] |= bit2;
        collides_[layer2] |= bit1;
    }
}

// An invalid layer collides with nothing, so it reads as ignored.
bool LayerCollisionMatrix::GetIgnoreLayerCollision(int layer1, int layer2) const {
    return !LayersCollide(layer1, layer2);
}

bool LayerCollisionMatrix::LayersCollide(int layer1, int layer2) const {
    if (!IsValidLayer(layer1) || !IsValidLayer(layer2)) {
        return false;
    }
    return (collides_[layer1] & (1u << layer2)) != 0;
}

std::uint32_t LayerCollisionMatrix::GetLayerCollisionMask(int layer) const {
    return IsValidLayer(layer) ? collides_[layer] : 0u;
}

void LayerCollisionMatrix::SetLayerCollisionMask(int layer, std::uint32_t mask) {
    if (!IsValidLayer(layer)) {
        return;
    }
    // Goes bit by bit so that the other layers' rows follow.
    for (int other = 0; other < LayerCount; ++other) {
        IgnoreLayerCollision(layer, other, (mask & (1u << other)) == 0);
    }
}

void LayerCollisionMatrix::Reset() {
    collides_ = AllCollide();
}

} // namespace engine
