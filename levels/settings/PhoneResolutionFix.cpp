/*
 * Asks for a fixed full-screen resolution once, when the component starts; registration takes no
 * fields, so content cannot change the size.
 */
#include "levels/settings/PhoneResolutionFix.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Screen.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<PhoneResolutionFix>("PhoneResolutionFix");
} // namespace

void PhoneResolutionFix::Start() { engine::Screen::SetResolution(1920, 1080, true); }

} // namespace Tallowick::Wrenfall
