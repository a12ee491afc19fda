#pragma once
// Shared liveness flag of one engine object; every Ref to it holds it.

namespace engine {

struct ObjectLife {
    bool alive = true;
};

} // namespace engine
