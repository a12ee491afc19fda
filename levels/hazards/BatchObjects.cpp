/*
 * Hands its own game object to the engine's static batching on Awake; children added later are not
 * part of that call.
 */
#include "levels/hazards/BatchObjects.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/render/StaticBatchingUtility.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<BatchObjects>("BatchObjects");
} // namespace

void BatchObjects::Awake() { engine::StaticBatchingUtility::Combine(gameObject); }

} // namespace Tallowick::Wrenfall
