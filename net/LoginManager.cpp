/*
 * Asks the player for a name and sends it to the server as a login request. Start hides the window
 * and subscribes to the connection's messages, StartLoginProcess shows it, SubmitLogin sends the
 * name, and a refusal from the server opens it again. GlobalClientManager has to exist when Start
 * runs, because the subscription is made only there.
 */
#include "net/LoginManager.hpp"

#include <optional>
#include <string>

#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/Tags.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<LoginManager>("LoginManager")
                              .Field("LoginWindow", &LoginManager::LoginWindow)
                              .Field("NameInput", &LoginManager::NameInput)
                              .Field("SubmitLoginButton", &LoginManager::SubmitLoginButton);

engine::Ref<LoginManager> instance;
} // namespace

LoginManager* LoginManager::Instance() { return instance.Get(); }

void LoginManager::Awake() {
    instance = this;
    RegisterOperation("StartLoginProcess", [this] { StartLoginProcess(); });
    RegisterOperation("SubmitLogin", [this] { SubmitLogin(); });
}

void LoginManager::Start() {
    if (LoginWindow) {
        LoginWindow->SetActive(false);
        if (SubmitLoginButton) SubmitLoginButton->onClick.AddListener([this] { SubmitLogin(); });
    }
    if (GlobalClientManager* manager = GlobalClientManager::Instance()) {
        subscriptionId = manager->Client().SubscribeMessageReceived(
            [self = engine::Ref<LoginManager>(this)](const platform::ReceivedMessage& received) {
                if (LoginManager* login = self.Get()) login->OnMessage(received);
            });
    }
}

void LoginManager::OnDestroy() {
    // An older copy may be destroyed after a newer one has taken the reference, so a copy clears
    // only its own.
    if (instance.Get() == this) instance = nullptr;
    GlobalClientManager* manager = GlobalClientManager::Instance();
    // The id stays 0 when Start found no manager, and then there is nothing to unsubscribe.
    if (manager && subscriptionId != 0) manager->Client().UnsubscribeMessageReceived(subscriptionId);
}

void LoginManager::StartLoginProcess() {
    if (LoginWindow) LoginWindow->SetActive(true);
}

void LoginManager::SubmitLogin() {
    const std::string name = NameInput ? NameInput->GetText() : std::string();
    // With no name typed, or no input field, nothing is sent and the window stays as it is.
    if (name.empty()) return;
    if (LoginWindow) LoginWindow->SetActive(false);
    if (GlobalClientManager* manager = GlobalClientManager::Instance())
        manager->Send(Message::Create(Tags::LoginRequest, ClientNameData(name, "")));
}

void LoginManager::OnMessage(const platform::ReceivedMessage& received) {
    const std::optional<Message> message = Message::TryDecode(received.bytes);
    if (!message) return;
    // The subscription is not limited to login messages, so tags other than these two are passed
    // over.
    if (message->tag == Tags::LoginRequestAccepted) {
        engine::Debug::Log("on login sucess");
        engine::Debug::LogError(
            "Login for MultiMainMenu Scene has been disabled, please use "
            "LocalTestingBackendAuthScene when testing locally!");
    } else if (message->tag == Tags::LoginRequestDenied) {
        StartLoginProcess();
    }
}

} // namespace Tallowick::Wrenfall
