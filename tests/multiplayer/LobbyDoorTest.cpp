// The way into the lobby: the main menu's Online button opens "MultiMainMenu"
// over the menu (a second press opens no second copy), and the lobby's back
// button closes it again, leaving the menu; opened again, one lobby screen is left.
// The room list's test-map buttons open their maps alone.

#include <gtest/gtest.h>

#include "LobbyFixture.hpp"
#include "engine/Transform.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"

namespace lobby_test {
namespace {

using namespace Tallowick::Wrenfall;

class LobbyDoorTest : public LobbyFixture {
protected:
    static engine::Button* ButtonIn(const char* scene, const char* path) {
        for (engine::GameObject* root : engine::SceneManager::GetSceneByName(scene)->GetRootGameObjects()) {
            if (engine::Transform* found = root->transform->Find(path))
                return found->gameObject->GetComponent<engine::Button>();
        }
        return nullptr;
    }
    static int Count(const char* scene) {
        int count = 0;
        for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
            count += engine::SceneManager::GetSceneAt(i)->name == scene ? 1 : 0;
        return count;
    }
};

TEST_F(LobbyDoorTest, TheMenusOnlineButtonOpensTheLobbyOverTheMenuAndItsBackButtonClosesIt) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("FinalMainMenu"));
    Step();
    engine::Button* online = ButtonIn("FinalMainMenu", "Menu UI/Online");
    ASSERT_NE(online, nullptr);
    online->Press();
    online->Press();
    Step();
    EXPECT_EQ(Count("MultiMainMenu"), 1);
    EXPECT_EQ(Count("FinalMainMenu"), 1);
    ASSERT_NE(ClientLobbyUIManager::Instance(), nullptr);
    EXPECT_TRUE(Shown(ClientLobbyUIManager::Instance()->lobbyUIPanel.Get()));

    engine::Button* back = ButtonIn("MultiMainMenu", "Back");
    ASSERT_NE(back, nullptr);
    back->Press();
    Step(2);
    EXPECT_EQ(Count("MultiMainMenu"), 0);
    EXPECT_EQ(Count("FinalMainMenu"), 1);

    // Opened again: the new screen takes over and the old one's leftover object goes.
    ClientLobbyUIManager* first = ClientLobbyUIManager::Instance();
    online->Press();
    Step();
    EXPECT_NE(ClientLobbyUIManager::Instance(), first);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ClientLobbyUIManager>().size(), 1u);
    EXPECT_TRUE(Shown(ClientLobbyUIManager::Instance()->lobbyUIPanel.Get()));
}

TEST_F(LobbyDoorTest, TheRoomListsTestMapButtonsOpenTheirMapsAlone) {
    const struct {
        const char* button;
        const char* map;
    } buttons[] = {{"Test Map 1", "CTFlag_1"}, {"Test Map 2", "PTB_1"}, {"Test Map 3", "CTFlag_1"}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        ASSERT_TRUE(engine::SceneManager::LoadScene("MultiMainMenu"));
        Step();
        engine::Button* button = ButtonIn("MultiMainMenu", (std::string("Room List/Test Maps/") + b.button).c_str());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->gameObject->IsActiveInHierarchy());
        button->Press();
        Step();
        ASSERT_EQ(engine::SceneManager::SceneCount(), 1);
        EXPECT_EQ(engine::SceneManager::GetSceneAt(0)->name, b.map);
    }
}

} // namespace
} // namespace lobby_test
