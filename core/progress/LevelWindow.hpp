#pragma once
// The HUD's experience display: the level number, the bar towards the next
// level and the experience earned, kept current through the level system's
// events.

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class LevelSystem;

class LevelWindow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> expLevel;
    engine::Ref<engine::Image> experienceBarImage;
    engine::Ref<LevelSystem> levelSystem;

    void Awake() override;
    void Update() override;
    // A window outlives no level system's calls: it leaves both events here.
    void OnDestroy() override;

    void SetLevelSystem(LevelSystem* system);
    // Shows the level plus one.
    void SetLevelNumber(int levelNumber);
    void SetExperienceBarSize(float experienceNormalized);
    void SetExperienceNumber();

private:
    void Unsubscribe();

    engine::Ref<LevelSystem> subscribedTo_;
    engine::ListenerId levelListener_ = 0;
    engine::ListenerId experienceListener_ = 0;
};

} // namespace Tallowick::Wrenfall
