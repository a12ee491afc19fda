#pragma once
// The match camera's virtual-camera registry; the last one created is the instance.

#include <cstdint>
#include <map>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/render/VirtualCamera.hpp"

namespace Tallowick::Wrenfall {

class ClientVirtualCamera : public engine::Behaviour {
public:
    static ClientVirtualCamera* Instance();

    std::map<std::int32_t, engine::Ref<engine::VirtualCamera>> virtualCameras;

    void Awake() override;

private:
    static inline engine::Ref<ClientVirtualCamera> instance_;
};

} // namespace Tallowick::Wrenfall
