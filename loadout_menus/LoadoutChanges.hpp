#pragma once
// The weapon screen's slot thumbnails, redrawn from the equipped flags when
// the back button is pressed: the edited slot is emptied at once and every
// flagged gun's thumbnail shows on the next frame. Also closes the customise
// panel a second after being asked.

#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"
#include "loadout_menus/WeaponRoster.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class LoadoutChanges : public engine::Behaviour {
public:
    static constexpr float CustomiseCloseSeconds = 1.0f;

    // Per loadout and slot, the seventeen guns' thumbnails in roster order.
    std::vector<engine::Ref<engine::GameObject>> Primary1Thumbnails;
    std::vector<engine::Ref<engine::GameObject>> Secondary1Thumbnails;
    std::vector<engine::Ref<engine::GameObject>> Primary2Thumbnails;
    std::vector<engine::Ref<engine::GameObject>> Secondary2Thumbnails;
    std::vector<engine::Ref<engine::GameObject>> Primary3Thumbnails;
    std::vector<engine::Ref<engine::GameObject>> Secondary3Thumbnails;
    std::vector<engine::Ref<engine::GameObject>> Primary4Thumbnails;
    std::vector<engine::Ref<engine::GameObject>> Secondary4Thumbnails;
    engine::Ref<engine::GameObject> CustomiseMenu;

    // ResetLogos, then the seventeen logo dispatchers.
    void BackButton();
    // Hides every thumbnail of the edited slot.
    void ResetLogos();
    // The gun's logo dispatcher (AlienGunLogo ... ToasterGunLogo): starts its step for each flagged slot.
    void LogoDispatcher(int position);
    void DisableCustomise();

    void Awake() override;

private:
    std::vector<engine::Ref<engine::GameObject>>& Thumbnails(int loadout, WeaponSlot slot);
    engine::Routine LogoShow(int position, int loadout, WeaponSlot slot);
    engine::Routine CustomDisable();
};

} // namespace Tallowick::Wrenfall
