#pragma once
// Sits on the lobby's room-list page: while the page is shown the client
// receives the server's room list updates (tag 12 when shown, 13 when
// hidden). A page shown before the connection is up asks once it is.

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class ShowExistingRoomPanel : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Shown, but the request could not go yet.
    bool askWhenConnected = false;
};

} // namespace Tallowick::Wrenfall
