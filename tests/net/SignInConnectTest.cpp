// Sign-in in the backend-testing mode: once the player is known it connects
// to the local server and logs in there, instead of opening the home scene.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "NetFixture.hpp"
#include "account/BackendAuthManager.hpp"
#include "engine/GameObject.hpp"
#include "engine/ui/InputField.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkCallbacks.hpp"
#include "net/NetworkIdentity.hpp"
#include "net/messages/ClientNameData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/backend/TestBackend.hpp"
#include "support/StandInGameServer.hpp"

using namespace Tallowick::Wrenfall;
using namespace Tallowick::Wrenfall::TestSupport;
using namespace net_test;

namespace {
class SignInConnectTest : public NetFixture {};
} // namespace

TEST_F(SignInConnectTest, SignInInTheTestingModeConnectsToTheLocalServerAndLogsIn) {
    struct Row {
        const char* name;
        // Empty stands for a profile without a name, the case in which exactly one
        // UpdateUserTitleDisplayName call is expected.
        std::optional<std::string> displayName;
        std::string loggedInAs;
    };
    const std::vector<Row> rows = {{"a known player", "Wren", "Wren"},
                                   {"a new player named after the agent", std::nullopt, "Agent7"}};
    Account();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StandInGameServerOptions options;
        options.onePort = true;
        StandInGameServer server(options);
        platform::TestBackend backend;
        platform::BackendClient::Install(&backend);
        platform::GetPlayerProfileResult profile;
        profile.playerProfile.displayName = row.displayName;
        backend.SetResult("GetPlayerProfile", profile);
        backend.SetResult("UpdateUserTitleDisplayName", platform::UpdateUserTitleDisplayNameResult{"Agent7"});

        auto* manager = Create("GlobalClientManager")->AddComponent<GlobalClientManager>();
        // Flag, address and port are set before the first Step, so they are in place when the
        // manager runs its first frame.
        manager->UseBackendButtonLocallyDuringTesting = true;
        manager->IpAdress = "127.0.0.1";
        manager->Port = server.TcpPort();
        Create("NetworkCallbacks")->AddComponent<NetworkCallbacks>();
        auto* auth = Create("SignIn")->AddComponent<BackendAuthManager>();
        auth->localtestingAgentNameInputField = Create("Agent")->AddComponent<engine::InputField>();
        auth->localtestingAgentNameInputField->SetText("Agent7");
        Step();
        EXPECT_FALSE(server.WaitForClient(0ms)) << "the testing mode waits for sign-in";

        platform::LoginResult login;
        login.entityKey = {"entity-9", "title_player_account"};
        auth->OnBackendAuthComplete(login);
        // A zero wait polls, so Settle can repeat the query instead of blocking inside it.
        const auto message = [&] { return server.WaitForReceived(Tags::LoginRequest, 0ms); };
        ASSERT_TRUE(Settle([&] { return message().has_value(); }));
        EXPECT_EQ(message()->Deserialize<ClientNameData>(), ClientNameData(row.loggedInAs, "entity-9"));
        EXPECT_EQ(backend.CountCalls("UpdateUserTitleDisplayName"), row.displayName ? 0 : 1);
        ASSERT_TRUE(Settle([&] { return manager->PlayerId == 7; }));
        EXPECT_EQ(CountLog("we are using Backend for local testing"), 1);

        // An avatar with the id the server gave this client is the one it controls.
        auto* identity = Create("Avatar")->AddComponent<NetworkIdentity>();
        identity->SetControllerID(7);
        EXPECT_TRUE(identity->IsControlling());
        identity->SetControllerID(8);
        EXPECT_FALSE(identity->IsControlling());

        // The log count of 1 is meant per row, so the lines must go before the next one. The
        // backend is a local of this loop body and has to be uninstalled before it goes out of
        // scope.
        Log().Clear();
        World().DestroyImmediate(manager->gameObject);
        World().DestroyImmediate(auth->gameObject);
        platform::BackendClient::Install(nullptr);
    }
}
