/*
 * Drives the lobby screen by switching panels and rebuilding lists, while the requests themselves
 * go out through LobbyManager, GlobalClientManager or the backend client. A button press usually
 * changes the panels first and then sends its request; the answer comes back later through one of
 * the public screen updates or a feedback callback. The panels and fields are authored references
 * that may be empty, and the helpers below let a step pass over a missing one. State kept
 * elsewhere, such as the room name and the questionnaire record, is looked up at the time of use.
 */
#include "multiplayer/ClientLobbyUIManager.hpp"

#include <type_traits>

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Dropdown.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/InRoomPlayerListingUI.hpp"
#include "multiplayer/LobbyManager.hpp"
#include "multiplayer/RoomListing.hpp"
#include "multiplayer/ShowExistingRoomPanel.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/Message.hpp"
#include "net/messages/RoomRequestData.hpp"
#include "net/messages/Tags.hpp"
#include "platform/backend/BackendClient.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

namespace {
using M = ClientLobbyUIManager;
// The quoted names are separate from the C++ names, so renaming a member here does not rename the
// field it is registered under.
const auto registration = engine::Register<M>("ClientLobbyUIManager")
                              .Field("lobbyUIPanel", &M::lobbyUIPanel)
                              .Field("showExistingRoomPanel", &M::showExistingRoomPanel)
                              .Field("RoomListPrefab", &M::RoomListPrefab)
                              .Field("RoomListContainerTransform", &M::RoomListContainerTransform)
                              .Field("roomNameInputField", &M::roomNameInputField)
                              .Field("matchTypeDropDown", &M::matchTypeDropDown)
                              .Field("loadingPanel", &M::loadingPanel)
                              .Field("errorPanel", &M::errorPanel)
                              .Field("errorMessageText", &M::errorMessageText)
                              .Field("serverIsFullPanel", &M::serverIsFullPanel)
                              .Field("QuickPlayButton", &M::QuickPlayButton)
                              .Field("QuickPlayQueningPanel", &M::QuickPlayQueningPanel)
                              .Field("inRoomPanel", &M::inRoomPanel)
                              .Field("roomInfoText", &M::roomInfoText)
                              .Field("inRoomPlayerListingPanel", &M::inRoomPlayerListingPanel)
                              .Field("inRoomPlayerListingUIPrefab", &M::inRoomPlayerListingUIPrefab)
                              .Field("startGameButton", &M::startGameButton)
                              .Field("backendLogInPanel", &M::backendLogInPanel)
                              .Field("provideFeedbackButton", &M::provideFeedbackButton)
                              .Field("testQuestionnairesQuesion1Dropdown", &M::testQuestionnairesQuesion1Dropdown)
                              .Field("otherFeedbackText", &M::otherFeedbackText)
                              .Field("lobbyCanvas", &M::lobbyCanvas);

// Set by Awake. As a Ref it reads as empty once the object is destroyed, so no code has to clear
// it.
engine::Ref<ClientLobbyUIManager> instance;

// Takes a reference to an object or to a component on it. For a component such as a Button the
// whole object is switched, not just the component. An empty reference is ignored.
template <class T>
void Show(const engine::Ref<T>& target, bool shown) {
    if (!target) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        target->SetActive(shown);
    else
        target->gameObject->SetActive(shown);
}

// Every row of the list goes at the end of this frame; the new ones are placed by their own index.
void DestroyChildren(engine::Transform& parent) {
    // Destroy takes effect later, so the child count holds still and the indexes stay valid during
    // the loop. It also means that the old rows are still children while the new ones are being
    // made.
    for (int i = 0; i < parent.ChildCount(); ++i) engine::Object::Destroy(parent.GetChild(i)->gameObject);
}

// Rows are stacked downwards from the container's top, one row height apart.
void StackRow(engine::GameObject& row, int index) {
    // With rows 40 high, index 0 sits at 0 and index 2 at -80. A row without a RectTransform is
    // left where it was made.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(row.transform))
        rect->SetAnchoredPosition({0.0f, -rect->sizeDelta.y * static_cast<float>(index)});
}

// The step completes the log sentence, as in "No LobbyManager to leave the room; skipped". Callers
// must test the result, which is null in that case.
LobbyManager* Lobby(const char* step) {
    LobbyManager* lobby = LobbyManager::Instance();
    if (!lobby) engine::Debug::LogWarning(std::string("No LobbyManager to ") + step + "; skipped");
    return lobby;
}
} // namespace

ClientLobbyUIManager* ClientLobbyUIManager::Instance() { return instance.Get(); }

void ClientLobbyUIManager::Awake() {
    // An older copy's screen went with its scene; only its object is left.
    if (instance && instance.Get() != this) Destroy(instance->gameObject);
    // Taken over only after the older copy has been dealt with, since the test above needs the
    // former value.
    instance = this;
    DontDestroyOnLoad(gameObject);
    // Each operation is registered under a name so that buttons can reach it without knowing this
    // class. The names must match those the buttons use.
    RegisterOperation("OnCreateRoomButtonPressed", [this] { OnCreateRoomButtonPressed(); });
    RegisterOperation("OnLeaveRoomButtonPressed", [this] { OnLeaveRoomButtonPressed(); });
    RegisterOperation("OnInRoomStartGameButtonPressed", [this] { OnInRoomStartGameButtonPressed(); });
    RegisterOperation("OnQuickPlayButtonPressed", [this] { OnQuickPlayButtonPressed(); });
    RegisterOperation("CancelMatchmaking", [this] { CancelMatchmaking(); });
    RegisterOperation("OnErrorOKButtonPressed", [this] { OnErrorOKButtonPressed(); });
    RegisterOperation("OnSubmitButtonPressed", [this] { OnSubmitButtonPressed(); });
    RegisterOperation("OnReconnectToServerButton", [this] { OnReconnectToServerButton(); });
}

void ClientLobbyUIManager::Start() {
    // The record outlives a single lobby screen's button state, so a newly made screen has to
    // apply the earlier answer again.
    const ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (record && record->QuestionnaireAnswered) MarkFeedbackGiven();
}

void ClientLobbyUIManager::Update() {
    const bool inMatch = ClientGameManager::Instance() != nullptr;
    // The canvas should be active exactly when no match runs, so equal values mean it is in the
    // wrong state. With a match running and the canvas active, both are true and it is hidden.
    // SetActive is thus called on a change and not every frame.
    if (lobbyCanvas && lobbyCanvas->IsActiveSelf() == inMatch) lobbyCanvas->SetActive(!inMatch);
}

// ---------------------------------------------------------------- rooms

void ClientLobbyUIManager::OnCreateRoomButtonPressed() {
    // A missing input field counts as an empty name and ends in the same error message.
    const std::string name = roomNameInputField ? roomNameInputField->GetText() : std::string();
    if (name.empty()) {
        OnErrorPopUp("Room Name cannot be empty!");
        return;
    }
    // Stays up while the server decides. OnCreateRoomRequestAccepted, UpdateInRoomDisplayList and
    // OnErrorPopUp each take it down again.
    SetLoadingPanelVisibility(true);
    // Without a dropdown the request goes out with match type 0.
    const int matchType = matchTypeDropDown ? matchTypeDropDown->GetValue() : 0;
    engine::Debug::Log("on create room button pressed for room name " + name +
                       "of value : " + std::to_string(matchType));
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::Log("no global client manager");
        return;
    }
    try {
        // The chosen index travels as 16 bits, and the loadout sent with it is the one
        // LobbyManager holds at this moment.
        manager->Send(Message::Create(Tags::CreateRoomRequest, RoomRequestData(name, static_cast<uint16_t>(matchType),
                                                                               LobbyManager::LobbyLoadout)));
    } catch (const platform::RealtimeError& e) {
        // No answer will come to take the loading panel down.
        engine::Debug::LogWarning(std::string("create room request not sent: ") + e.what());
        SetLoadingPanelVisibility(false);
    }
}

void ClientLobbyUIManager::OnLeaveRoomButtonPressed() {
    // Left first, so the list asked for next no longer counts this player.
    if (LobbyManager* lobby = Lobby("leave the room")) lobby->SendUnstartedRoomLeaveRoomRequest();
    // Read before the lobby panel is shown, because showing it can make the list page active. Read
    // afterwards, the value could not tell a page that was open all along from one that has just
    // opened, and the list could be requested twice.
    const bool listWasShown = showExistingRoomPanel && showExistingRoomPanel->gameObject->IsActiveInHierarchy();
    Show(lobbyUIPanel, true);
    Show(inRoomPanel, false);
    // A page shown just now has asked already.
    if (listWasShown) showExistingRoomPanel->OnEnable();
    // The start request sends this name, so it must not outlive the stay in the room.
    GlobalClientManager::roomName.clear();
}

void ClientLobbyUIManager::OnInRoomStartGameButtonPressed() {
    SetLoadingPanelVisibility(true);
    if (LobbyManager* lobby = Lobby("start the match"))
        lobby->SendInRoomGameStartRequest(GlobalClientManager::roomName);
}

// Rebuilds the list from nothing on each call; no row is reused. An empty vector therefore just
// clears the list.
void ClientLobbyUIManager::RefreshRoomsDisplayList(const std::vector<RoomDisplayData>& rooms) {
    if (!RoomListContainerTransform || !RoomListPrefab) {
        engine::Debug::LogWarning("ClientLobbyUIManager has no room list or row template; the list is not shown");
        return;
    }
    engine::Transform& container = *RoomListContainerTransform;
    DestroyChildren(container);
    for (size_t i = 0; i < rooms.size(); ++i) {
        engine::GameObject* row = engine::Instantiate(RoomListPrefab, &container);
        // A row that could not be made leaves a gap, because the later rows keep the place of
        // their own index.
        if (!row) continue;
        StackRow(*row, static_cast<int>(i));
        if (RoomListing* listing = row->GetComponent<RoomListing>())
            listing->Set(rooms[i].Name, rooms[i].Slots, rooms[i].MaxSlots);
    }
}

// Opens the in-room page and fills it from the data. It can be called again for each change in the
// room, since it sets every panel and rebuilds all rows.
void ClientLobbyUIManager::UpdateInRoomDisplayList(const InRoomData& data) {
    SetLoadingPanelVisibility(false);
    Show(lobbyUIPanel, false);
    Show(inRoomPanel, true);
    const GlobalClientManager* manager = GlobalClientManager::Instance();
    // Ownership is decided by comparing the room's owner with this client's own connection id.
    // Without a manager there is no id to compare, and the player is treated as a guest.
    const bool ownsRoom = manager && data.OwnerId == manager->ConnectionClientId();
    // Becomes true once the owner has at least one labelled player row. With no list panel, no
    // template or no players it stays false, and the start button stays hidden even for the owner.
    bool ownerRowShown = false;
    if (inRoomPlayerListingPanel && inRoomPlayerListingUIPrefab) {
        engine::Transform& panel = *inRoomPlayerListingPanel;
        DestroyChildren(panel);
        for (size_t i = 0; i < data.PlayerNames.size(); ++i) {
            engine::GameObject* row = engine::Instantiate(inRoomPlayerListingUIPrefab, &panel);
            if (!row) continue;
            // Position and scale are reset before StackRow, which must come last: setting the
            // local position afterwards would undo the stacking.
            row->transform->SetLocalPosition(engine::Vector3::zero);
            row->transform->SetLocalScale(engine::Vector3::one);
            StackRow(*row, static_cast<int>(i));
            if (InRoomPlayerListingUI* label = row->GetComponent<InRoomPlayerListingUI>()) {
                label->ChangePlayerInforText(engine::Text::NoParse(data.PlayerNames[i]));
                ownerRowShown = ownerRowShown || ownsRoom;
            }
        }
    } else {
        engine::Debug::LogWarning("ClientLobbyUIManager has no player list or row template; the players are not shown");
    }
    // Set on every update in both directions, so the button also disappears when the ownership
    // passes to somebody else.
    Show(startGameButton, ownerRowShown);
    // Three players in a room named Den with eight places give "Room Name : Den , 3 / 8". The
    // count comes from the name list, not from the rows that were made.
    if (roomInfoText)
        roomInfoText->SetText("Room Name : " + engine::Text::NoParse(data.RoomName) + " , " +
                              std::to_string(data.PlayerNames.size()) + " / " + std::to_string(data.MaxSlots));
}

// Switches to the in-room page without filling it; the players, the room text and the start button
// are set by UpdateInRoomDisplayList.
void ClientLobbyUIManager::OnCreateRoomRequestAccepted() {
    SetLoadingPanelVisibility(false);
    Show(lobbyUIPanel, false);
    // Emptied so that the next room needs a newly typed name, as an empty one is refused.
    if (roomNameInputField) roomNameInputField->SetText("");
    Show(inRoomPanel, true);
}

// ---------------------------------------------------------------- quick play and overlays

void ClientLobbyUIManager::OnQuickPlayButtonPressed() {
    // The queue display goes up before the request is made, so the button is already hidden while
    // the request is on its way.
    OnMatchMaking();
    if (LobbyManager* lobby = Lobby("ask for quick play")) lobby->SendQuickPlayRequest();
}

void ClientLobbyUIManager::OnMatchMaking() {
    Show(QuickPlayButton, false);
    Show(QuickPlayQueningPanel, true);
}

// Undoes OnMatchMaking. The panels are switched back first, so the player gets the button back
// even when there is no LobbyManager to tell.
void ClientLobbyUIManager::CancelMatchmaking() {
    Show(QuickPlayButton, true);
    Show(QuickPlayQueningPanel, false);
    if (LobbyManager* lobby = Lobby("stop the quick-play polling")) lobby->CancelQuickPlay();
}

void ClientLobbyUIManager::OnQuickPlayMatchFound() {
    engine::Debug::Log("quick play match found, show loading panel now");
    SetLoadingPanelVisibility(true);
}

// Also ends any wait: the loading panel is taken down first, since an error is an answer too.
// Without an error panel the text still reaches the log.
void ClientLobbyUIManager::OnErrorPopUp(const std::string& text) {
    SetLoadingPanelVisibility(false);
    if (errorMessageText) errorMessageText->SetText(text);
    if (errorPanel)
        errorPanel->SetActive(true);
    else
        engine::Debug::LogWarning("ClientLobbyUIManager has no error panel; not shown: " + text);
}

void ClientLobbyUIManager::OnErrorOKButtonPressed() { Show(errorPanel, false); }

void ClientLobbyUIManager::SetLoadingPanelVisibility(bool shown) { Show(loadingPanel, shown); }

void ClientLobbyUIManager::SetServerIsFullPanelVisibility(bool shown) {
    // The two panels are opposites here. Passing false does more than hide the full notice: it
    // brings the loading panel up.
    Show(serverIsFullPanel, shown);
    Show(loadingPanel, !shown);
}

void ClientLobbyUIManager::OnReconnectToServerButton() {
    if (GlobalClientManager* manager = GlobalClientManager::Instance())
        manager->ConnectToHostedServer();
    else
        engine::Debug::LogWarning("No GlobalClientManager to reconnect with");
}

// ---------------------------------------------------------------- feedback form

std::string ClientLobbyUIManager::FeedbackLetter(int index) {
    switch (index) {
        case 1:
            return "B";
        case 2:
            return "C";
        case 3:
            return "D";
        default:
            return "A";
    }
}

engine::Text* ClientLobbyUIManager::FeedbackLabel() const {
    // Looked up at each use instead of being stored; callers have to allow for a button without a
    // label.
    return provideFeedbackButton ? provideFeedbackButton->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void ClientLobbyUIManager::MarkFeedbackGiven() {
    if (!provideFeedbackButton) return;
    provideFeedbackButton->interactable = false;
    if (engine::Text* label = FeedbackLabel()) label->SetText(FeedbackThanks);
}

void ClientLobbyUIManager::OnSubmitButtonPressed() {
    if (!provideFeedbackButton) {
        engine::Debug::LogWarning("ClientLobbyUIManager has no feedback button; nothing submitted");
        return;
    }
    // The label and the state are copied before MarkFeedbackGiven overwrites them;
    // OnFeedbackFailed needs both to put the button back.
    engine::Text* label = FeedbackLabel();
    const std::string formerLabel = label ? label->text : std::string();
    const bool formerInteractable = provideFeedbackButton->interactable;
    // Locks the button before the upload starts, so a second press cannot send the form again
    // while the first is pending.
    MarkFeedbackGiven();
    const int index = testQuestionnairesQuesion1Dropdown ? testQuestionnairesQuesion1Dropdown->GetValue() : 0;
    const std::string freeText = otherFeedbackText ? otherFeedbackText->GetText() : std::string();
    platform::IBackendClient* backend = platform::BackendClient::Current();
    if (!backend) {
        // Takes the same way back as a failed upload, so the button is usable again.
        OnFeedbackFailed("no backend client", formerLabel, formerInteractable);
        return;
    }
    platform::UpdateUserDataRequest request;
    // The letter comes first, then an underscore and the free text: index 2 with "more maps" is
    // stored as "C_more maps". An empty text still leaves the underscore, as in "A_".
    request.data[ClientUserDataManager::QuestionnairesKey] = FeedbackLetter(index) + "_" + freeText;
    // The answer may arrive after this screen is destroyed. The callbacks hold a Ref and test it,
    // where a plain pointer would dangle.
    const engine::Ref<ClientLobbyUIManager> self(this);
    backend->UpdateUserData(
        request,
        [self](const platform::UpdateUserDataResult&) {
            if (self) self->OnFeedbackUploaded();
        },
        [self, formerLabel, formerInteractable](const platform::BackendError& error) {
            if (self) self->OnFeedbackFailed(error.errorMessage, formerLabel, formerInteractable);
        });
}

void ClientLobbyUIManager::OnFeedbackUploaded() {
    engine::Debug::Log("Questionnaires been submitted");
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    // Without a record neither the flag nor the coins can be stored, though the answers themselves
    // are already uploaded.
    if (!record) {
        engine::Debug::LogWarning("No ClientUserDataManager to give the feedback coins to");
        return;
    }
    // Start reads this flag, so a later lobby screen shows the form as answered. The coins are
    // given only here, after the backend has confirmed the upload.
    record->QuestionnaireAnswered = true;
    record->ModifyPlayerCoinCountByValue(FeedbackCoins);
}

void ClientLobbyUIManager::OnFeedbackFailed(const std::string& error, const std::string& formerLabel,
                                            bool formerInteractable) {
    engine::Debug::LogError("Questionnaires could not be submitted: " + error);
    // The player may try again; nothing was stored.
    if (!provideFeedbackButton) return;
    // Puts back the state from before the press instead of simply enabling the button.
    provideFeedbackButton->interactable = formerInteractable;
    if (engine::Text* label = FeedbackLabel()) label->SetText(formerLabel);
}

} // namespace Tallowick::Wrenfall
