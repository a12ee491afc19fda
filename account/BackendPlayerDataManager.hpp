#pragma once
// Developer sample of the backend calls, kept as a reference and placed in no
// shipped scene: it writes sample keys over the player record (among them the
// "equipped items" placeholder) and sends a statistic every frame. Nothing in
// the sign-in flow calls it.

#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "platform/backend/BackendRequests.hpp"

namespace Tallowick::Wrenfall {

class ClientUserDataManager;

class BackendPlayerDataManager : public engine::Behaviour {
public:
    engine::Ref<ClientUserDataManager> clientUserDataManager;
    // Title id used when the client settings name none.
    std::string defaultTitleId = "wrenfall-sample";

    // Sets the title id when none is set and builds, without sending, a custom-id login.
    void Start() override;
    // Sends "Score" = 8.
    void Update() override;

    // Writes the sample keys "Cosmetic", "Weapons", "Equipped Items", "Owned Pets" and "Unlocked Levels".
    void SetUserData();
    void GetUserData(const std::string& backendId);
    void GetStatistics();

    const platform::LoginWithCustomIdRequest& SampleLoginRequest() const { return sampleLogin_; }

private:
    platform::LoginWithCustomIdRequest sampleLogin_;
};

} // namespace Tallowick::Wrenfall
