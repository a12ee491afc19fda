#pragma once
// The name-entry window for a local test server: logs in with a typed name.

#include "engine/Behaviour.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "platform/realtime/ReceivedMessage.hpp"

namespace Tallowick::Wrenfall {

class LoginManager : public engine::Behaviour {
public:
    // Set on creation; the newest copy.
    static LoginManager* Instance();

    engine::Ref<engine::GameObject> LoginWindow;
    engine::Ref<engine::InputField> NameInput;
    engine::Ref<engine::Button> SubmitLoginButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartLoginProcess();
    void SubmitLogin();

private:
    void OnMessage(const platform::ReceivedMessage& received);

    int subscriptionId = 0;
};

} // namespace Tallowick::Wrenfall
