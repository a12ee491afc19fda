#pragma once
// The lobby screen: the room list, the in-room page, the overlays (loading,
// error, server full, quick-play queue) and the feedback form. Buttons call
// its operations; the lobby manager and the connection call its screen
// updates. Its object survives scene loads; the newest copy is Instance and
// an older one (whose screen went with its scene) is closed.
//
// Names from the network go into rich text as typed, never as markup;
// requests carry them unchanged. Cancelling quick play stops the polling,
// and the queue's late answers are ignored until the next request. A failed
// feedback upload gives the button back with its former label. While a match
// runs over the lobby (room start), the lobby's canvas is hidden.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "net/messages/InRoomData.hpp"
#include "net/messages/RoomDisplayData.hpp"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class InputField;
class ObjectTemplate;
class Text;
class Transform;
} // namespace engine

namespace Tallowick::Wrenfall {

class ShowExistingRoomPanel;

class ClientLobbyUIManager : public engine::Behaviour {
public:
    static constexpr const char* FeedbackThanks = "Thanks for your feedback";
    static constexpr int32_t FeedbackCoins = 100;

    // The newest lobby screen; null once it is destroyed.
    static ClientLobbyUIManager* Instance();

    engine::Ref<engine::GameObject> lobbyUIPanel;
    engine::Ref<ShowExistingRoomPanel> showExistingRoomPanel;
    std::shared_ptr<engine::ObjectTemplate> RoomListPrefab;
    engine::Ref<engine::Transform> RoomListContainerTransform;
    engine::Ref<engine::InputField> roomNameInputField;
    engine::Ref<engine::Dropdown> matchTypeDropDown;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> errorPanel;
    engine::Ref<engine::Text> errorMessageText;
    engine::Ref<engine::GameObject> serverIsFullPanel;
    engine::Ref<engine::Button> QuickPlayButton;
    engine::Ref<engine::GameObject> QuickPlayQueningPanel;
    engine::Ref<engine::GameObject> inRoomPanel;
    engine::Ref<engine::Text> roomInfoText;
    engine::Ref<engine::Transform> inRoomPlayerListingPanel;
    std::shared_ptr<engine::ObjectTemplate> inRoomPlayerListingUIPrefab;
    engine::Ref<engine::Button> startGameButton;
    engine::Ref<engine::GameObject> backendLogInPanel;
    engine::Ref<engine::Button> provideFeedbackButton;
    engine::Ref<engine::Dropdown> testQuestionnairesQuesion1Dropdown;
    engine::Ref<engine::InputField> otherFeedbackText;
    // The lobby's own canvas, hidden while a match runs over it.
    engine::Ref<engine::GameObject> lobbyCanvas;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Buttons.
    void OnCreateRoomButtonPressed();
    void OnLeaveRoomButtonPressed();
    void OnInRoomStartGameButtonPressed();
    void OnQuickPlayButtonPressed();
    void CancelMatchmaking();
    void OnErrorOKButtonPressed();
    void OnSubmitButtonPressed();
    void OnReconnectToServerButton();

    void OnMatchMaking();
    void OnQuickPlayMatchFound();
    void OnErrorPopUp(const std::string& text);
    void SetLoadingPanelVisibility(bool shown);
    void SetServerIsFullPanelVisibility(bool shown);
    void RefreshRoomsDisplayList(const std::vector<RoomDisplayData>& rooms);
    void UpdateInRoomDisplayList(const InRoomData& data);
    void OnCreateRoomRequestAccepted();
    // The player answered the form before: the button thanks and stays off.
    void MarkFeedbackGiven();

    // "A" for any index but 1 to 3 ("B" to "D").
    static std::string FeedbackLetter(int index);

private:
    void OnFeedbackUploaded();
    void OnFeedbackFailed(const std::string& error, const std::string& formerLabel, bool formerInteractable);
    engine::Text* FeedbackLabel() const;
};

} // namespace Tallowick::Wrenfall
