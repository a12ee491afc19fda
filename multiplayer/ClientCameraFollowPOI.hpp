#pragma once
// The story camera rig on the match camera, kept still: the follow camera
// of the match moves it instead.

#include "core/camera/CameraFollowPOI.hpp"

namespace Tallowick::Wrenfall {

class ClientCameraFollowPOI : public CameraFollowPOI {
public:
    void Start() override {}
    void Update() override {}
};

} // namespace Tallowick::Wrenfall
