/*
 * Registers a minimal emblem that changes nothing on the character: its start hook only logs the
 * class name, and the other hooks keep the base behaviour.
 */
#include "core/emblems/TEMPLATE_EMBLEM.hpp"

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TEMPLATE_EMBLEM>("TEMPLATE_EMBLEM").Base<Emblem>();
} // namespace

TEMPLATE_EMBLEM::TEMPLATE_EMBLEM() : Emblem("TEMPLATE_EMBLEM") {}

void TEMPLATE_EMBLEM::OnEffectStarted() {
    engine::Debug::Log("Created '" + ClassName() + "' Emblem. DESCRIBE THE EMBLEM EFFECT HERE IF YOU WISH.");
}

} // namespace Tallowick::Wrenfall
