/*
 * Registers ClientEmblemController by name as a content type based on EmblemController, adding no
 * fields.
 */
#include "multiplayer/ClientEmblemController.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<ClientEmblemController>("ClientEmblemController").Base<EmblemController>();
} // namespace

} // namespace Tallowick::Wrenfall
