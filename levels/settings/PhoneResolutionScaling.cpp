/*
 * Applies a fixed screen resolution and camera aspect from a table of handset profiles. A profile
 * is reached through the operation registered under its name or through ApplyProfile, which Start
 * calls for two device models; both ways end in Apply. Update reads the screen, camera and profile
 * state back into whichever labels are assigned. Resolution_Profiles is kept apart from the table:
 * it feeds a label and does not select a resolution.
 */
#include "levels/settings/PhoneResolutionScaling.hpp"

#include <string>

#include "engine/Debug.hpp"
#include "engine/NumberText.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SystemInfo.hpp"

namespace Tallowick::Wrenfall {

using P = PhoneResolutionScaling;

namespace {
// These names repeat the ones in ProfileName, so a new enum value has to be added in both places.
const auto profiles = engine::RegisterEnum<P::UI_Profiles>({{"Profile_750P", P::UI_Profiles::Profile_750P},
                                                            {"Profile_1080P", P::UI_Profiles::Profile_1080P},
                                                            {"Profile_1440P", P::UI_Profiles::Profile_1440P}});
const auto registration = engine::Register<P>("PhoneResolutionScaling")
                              .Field("Resolution_Profiles", &P::Resolution_Profiles)
                              .Field("resolutionHeight", &P::resolutionHeight)
                              .Field("resolutionWidth", &P::resolutionWidth)
                              .Field("profileLoaded", &P::profileLoaded)
                              .Field("aspectRatio", &P::aspectRatio)
                              .Field("deviceModel", &P::deviceModel);
} // namespace

const std::vector<P::DeviceProfile>& P::Profiles() {
    // The table is built on the first call and lives until the program ends, so references to its
    // rows stay valid. The constructor depends on this.
    static const std::vector<DeviceProfile> table{
        {"GalaxyS20", 3200, 1440, 2.0f}, {"GalaxyS20Plus", 3200, 1440, 2.0f}, {"GalaxyS20Ultra", 3200, 1440, 2.0f},
        {"GalaxyM31", 2340, 1080, 2.0f}, {"P30Pro", 2340, 1080, 2.0f},        {"P40LiteE", 1560, 750, 2.0f},
        {"Mi10", 2340, 1080, 2.0f},      {"OP7Pro", 3120, 1440, 2.0f},        {"OP6T", 2340, 1080, 2.0f},
        {"Pixel4", 2340, 1080, 2.0f},    {"Pixel4XL", 3040, 1440, 2.0f},      {"C1", 960, 480, 2.0f},
        {"OneHyper", 2340, 1080, 2.0f},  {"MotoG8", 1560, 780, 2.0f},         {"Xperia1II", 3840, 1644, 2.0f},
        {"View30", 2400, 1080, 2.0f},    {"View30Pro", 2400, 1080, 2.0f},     {"A9", 1600, 720, 2.0f},
        {"A5", 1600, 720, 2.0f},         {"V19", 2400, 1080, 2.0f},           {"KEY2LE", 1620, 1080, 1.0f},
    };
    return table;
}

const char* P::ProfileName(UI_Profiles profile) {
    switch (profile) {
        case UI_Profiles::Profile_750P:
            return "Profile_750P";
        case UI_Profiles::Profile_1080P:
            return "Profile_1080P";
        case UI_Profiles::Profile_1440P:
            return "Profile_1440P";
    }
    // Reached when the enum holds a value outside the three cases; the label then shows its
    // caption with nothing after it.
    return "";
}

P::PhoneResolutionScaling() {
    // The reference points at a row of the static table and not at a loop-local copy, so the
    // stored lambda can still use it after the loop ends.
    for (const DeviceProfile& profile : Profiles())
        RegisterOperation(profile.name, [this, &profile] { Apply(profile); });
}

void P::Start() {
    // The whole model text has to match, including case. For a model that fits neither string,
    // Start leaves the resolution and aspect alone.
    if (engine::SystemInfo::deviceModel == "Samsung SM-G980")
        ApplyProfile("GalaxyS20");
    else if (engine::SystemInfo::deviceModel == "OnePlus ONEPLUS A6013")
        ApplyProfile("OP6T");
}

void P::Update() {
    if (resolutionWidth) resolutionWidth->text = "Screen Width : " + std::to_string(engine::Screen::width);
    if (resolutionHeight) resolutionHeight->text = "Screen Height : " + std::to_string(engine::Screen::height);
    if (profileLoaded) profileLoaded->text = std::string("Profile Loaded : ") + ProfileName(Resolution_Profiles);
    if (aspectRatio) {
        // The camera is looked up every frame, so a changed main camera shows at once; with none,
        // the value is left blank.
        engine::Camera* camera = engine::Camera::GetMain();
        aspectRatio->text = "Aspect Ratio : " + (camera ? engine::NumberText::ToString(camera->GetAspect()) : "");
    }
    if (deviceModel) deviceModel->text = "Device Model : " + engine::SystemInfo::deviceModel;
}

bool P::ApplyProfile(std::string_view name) {
    for (const DeviceProfile& profile : Profiles()) {
        // Since name is a string_view, this compares characters and not pointers.
        if (name != profile.name) continue;
        Apply(profile);
        return true;
    }
    engine::Debug::LogWarning("PhoneResolutionScaling: no profile named " + std::string(name));
    return false;
}

void P::Apply(const DeviceProfile& profile) {
    engine::Screen::SetResolution(profile.width, profile.height, true);
    // The aspect is a number of its own and is not worked out from the resolution: the first row
    // has 2.0, while 3200 / 1440 is about 2.22. Without a main camera the resolution is still set
    // and the aspect is only logged as missing.
    if (engine::Camera* camera = engine::Camera::GetMain())
        camera->SetAspect(profile.aspect);
    else
        engine::Debug::Log(std::string("PhoneResolutionScaling: no main camera for the aspect of ") + profile.name);
    // Wrapping the C string makes this a comparison of text; two char pointers would be compared
    // by address.
    if (std::string_view(profile.name) == "OP6T") {
        Resolution_Profiles = UI_Profiles::Profile_1080P;
        Enabled1080P = true;
    }
}

} // namespace Tallowick::Wrenfall
