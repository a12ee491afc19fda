#pragma once
// The networked avatar's power-up holder: the story controller as it is. The
// match kinds themselves live in the avatar's `activeMPEmblems`.

#include "core/emblems/EmblemController.hpp"

namespace Tallowick::Wrenfall {

class ClientEmblemController : public EmblemController {};

} // namespace Tallowick::Wrenfall
