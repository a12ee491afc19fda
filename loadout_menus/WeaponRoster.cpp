/*
 * Holds the gun table and converts between a gun's position and two texts, its thumbnail step name
 * and its weapon number. StepName goes from position to text through the table, and
 * PositionOfNumber goes from text to a position that can be handed to At. Both depend on the order
 * of the rows, so that order is part of the contract.
 */
#include "loadout_menus/WeaponRoster.hpp"

#include <charconv>

namespace Tallowick::Wrenfall {

// The local static is built on the first call and shared after that, so it can also be used while
// other files' globals are being set up. Each row fills the fields of Gun by position. All eight
// are plain strings, so two swapped names would still compile. Moving a row changes its gun's
// number: AlienGun at position 0 is number 1, ToasterGun at position 16 is number 17.
const std::array<WeaponRoster::Gun, WeaponRoster::GunCount>& WeaponRoster::Guns() {
    // The names are irregular (EGGunEquip, GattlingAppear, IceLogoShow, RocketGunPreview) and authored
    // content calls them, so they are listed as they are rather than built from the stems.
    static const std::array<Gun, GunCount> guns = {{
        {"AlienGun", "AlienGunEquip", "AlienGunAppear", "AlienGunLogo", "AlienGunLogoShow", "AlienGunPreview",
         "AlienGunSelected", "AlienGunPreviewShow"},
        {"BalloonGun", "BalloonGunEquip", "BalloonGunAppear", "BalloonGunLogo", "BalloonGunLogoShow",
         "BalloonGunPreview", "BalloonGunSelected", "BalloonGunPreviewShow"},
        {"BlenderGun", "BlenderGunEquip", "BlenderGunAppear", "BlenderGunLogo", "BlenderGunLogoShow",
         "BlenderGunPreview", "BlenderGunSelected", "BlenderGunPreviewShow"},
        {"BlowerGun", "BlowerGunEquip", "BlowerGunAppear", "BlowerGunLogo", "BlowerGunLogoShow", "BlowerGunPreview",
         "BlowerGunSelected", "BlowerGunPreviewShow"},
        {"BoxingGun", "BoxingGunEquip", "BoxingGunAppear", "BoxingGunLogo", "BoxingGunLogoShow", "BoxingGunPreview",
         "BoxingGunSelected", "BoxingGunPreviewShow"},
        {"BrainGun", "BrainGunEquip", "BrainGunAppear", "BrainGunLogo", "BrainGunLogoShow", "BrainGunPreview",
         "BrainGunSelected", "BrainGunPreviewShow"},
        {"ElectricGun", "EGGunEquip", "ElectricGunAppear", "ElectricGunLogo", "ElectricGunLogoShow",
         "ElectricGunPreview", "ElectricGunSelected", "ElectricGunPreviewShow"},
        {"Flamethrower", "FlamethrowerEquip", "FlamethrowerAppear", "FlamethrowerLogo", "FlamethrowerLogoShow",
         "FlamethrowerPreview", "FlamethrowerSelected", "FlamethrowerPreviewShow"},
        {"GattlingGun", "GattlingGunEquip", "GattlingAppear", "GattlingLogo", "GattlingLogoShow", "GattlingGunPreview",
         "GattlingGunSelected", "GattlingGunPreviewShow"},
        {"GrenadeGun", "GrenadeGunEquip", "GrenadeAppear", "GrenadeLogo", "GrenadeLogoShow", "GrenadeGunPreview",
         "GrenadeGunSelected", "GrenadeGunPreviewShow"},
        {"IceGun", "IceGunEquip", "IceAppear", "IceGunLogo", "IceLogoShow", "IceGunPreview", "IceGunSelected",
         "IceGunPreviewShow"},
        {"PirateCannon", "PirateCannonEquip", "PirateCannonAppear", "PirateCannonLogo", "PirateLogoShow",
         "PirateCannonPreview", "PirateCannonSelected", "PirateCannonPreviewShow"},
        {"RayGun", "RayGunEquip", "RayAppear", "RayGunLogo", "RayLogoShow", "RayGunPreview", "RayGunSelected",
         "RayGunPreviewShow"},
        {"RifleGun", "RifleGunEquip", "RifleAppear", "RifleGunLogo", "RifleLogoShow", "RifleGunPreview",
         "RifleGunSelected", "RifleGunPreviewShow"},
        {"RocketLauncher", "RocketLauncherEquip", "RocketAppear", "RocketLauncherLogo", "RocketLogoShow",
         "RocketGunPreview", "RocketGunSelected", "RocketLauncherPreviewShow"},
        {"Shotgun", "ShotgunEquip", "ShotgunAppear", "ShotgunLogo", "ShotgunLogoShow", "ShotgunPreview",
         "ShotgunSelected", "ShotgunPreviewShow"},
        {"ToasterGun", "ToasterGunEquip", "ToasterAppear", "ToasterGunLogo", "ToasterLogoShow", "ToasterGunPreview",
         "ToasterGunSelected", "ToasterGunPreviewShow"},
    }};
    return guns;
}

// Position 12, loadout 3, secondary gives "RayLogoShow" + "L" + "3" + "S", so "RayLogoShowL3S".
// The position is not checked and must be 0 to 16.
std::string WeaponRoster::StepName(int position, int loadout, WeaponSlot slot) {
    return std::string(At(position).stepStem) + "L" + std::to_string(loadout) +
           (slot == WeaponSlot::Primary ? "P" : "S");
}

// Leading zeros are accepted, so "05" and "5" both give position 4. A leading space or plus sign
// is refused, because from_chars skips neither.
std::optional<int> WeaponRoster::PositionOfNumber(std::string_view number) {
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The end check makes the whole text count: "12a" parses as 12 but stops before the "a", so it
    // is refused. A number too large for int comes back as an error.
    if (number.empty() || error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    // "0", "18" and "-3" parse cleanly and are turned away here, so a returned position is a valid
    // table index.
    if (value < 1 || value > GunCount) return std::nullopt;
    return value - 1;
}

} // namespace Tallowick::Wrenfall
