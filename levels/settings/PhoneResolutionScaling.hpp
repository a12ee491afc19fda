#pragma once
// Per-handset screen profiles: each sets a full-screen resolution and the
// main camera's aspect. Two are chosen on start by the exact device model;
// every frame the read-out labels show the screen, profile, aspect and model.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class PhoneResolutionScaling : public engine::Behaviour {
public:
    enum class UI_Profiles { Profile_750P = 0, Profile_1080P = 1, Profile_1440P = 2 };

    // One handset: the name of its operation, its resolution and camera aspect.
    struct DeviceProfile {
        const char* name;
        int width;
        int height;
        float aspect;
    };
    static const std::vector<DeviceProfile>& Profiles();

    UI_Profiles Resolution_Profiles = UI_Profiles::Profile_750P;
    engine::Ref<engine::Text> resolutionHeight;
    engine::Ref<engine::Text> resolutionWidth;
    engine::Ref<engine::Text> profileLoaded;
    engine::Ref<engine::Text> aspectRatio;
    engine::Ref<engine::Text> deviceModel;

    static inline bool Enabled750P = false;
    static inline bool Enabled1080P = false;

    // Each profile is an operation of its own name ("GalaxyS20", "KEY2LE", ...).
    PhoneResolutionScaling();

    void Start() override;
    void Update() override;

    // False (and a log line) for a name that is no profile.
    bool ApplyProfile(std::string_view name);
    static const char* ProfileName(UI_Profiles profile);

private:
    void Apply(const DeviceProfile& profile);
};

} // namespace Tallowick::Wrenfall
