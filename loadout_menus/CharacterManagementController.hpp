#pragma once
// The costume menu's skins: a skin button shows the skin's thumbnail in the
// loadout whose tab and picker are open (the old thumbnails go at once, the
// new one a frame later), and every frame the open loadout's picker
// highlights its chosen skin's selector, preview, description and title.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class CharacterManagementController : public engine::Behaviour {
public:
    enum class Skin { Normal = 0, Angel = 1, Assassin = 2, Samurai = 3, Wizard = 4 };
    static constexpr int SkinCount = 5;

    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    // Per loadout, entry k shows skin k.
    Objects loadout1CostumeThumb, loadout2CostumeThumb, loadout3CostumeThumb, loadout4CostumeThumb;
    // Per loadout and skin, the picker's highlight, preview picture, description and title.
    Objects ThumbnailSelect1, ThumbnailSelect2, ThumbnailSelect3, ThumbnailSelect4;
    Objects PreviewImage1, PreviewImage2, PreviewImage3, PreviewImage4;
    Objects PreviewText1, PreviewText2, PreviewText3, PreviewText4;
    Objects CostumeTitle1, CostumeTitle2, CostumeTitle3, CostumeTitle4;
    // Per loadout, what holds its picker.
    Objects SelectorHolders1, SelectorHolders2, SelectorHolders3, SelectorHolders4;
    // Entry N - 1 holds loadout N's preview texts, pictures and titles.
    Objects PreviewTextHolder, PreviewImageHolder, CostumeTitleHolder;
    // The open loadout's index, 0 to 3.
    std::int32_t LoadoutOpen = 0;
    // The skin chosen in each loadout, 0 to 4.
    std::int32_t loadout1CostumeIndex = 0;
    std::int32_t loadout2CostumeIndex = 0;
    std::int32_t loadout3CostumeIndex = 0;
    std::int32_t loadout4CostumeIndex = 0;

    std::int32_t& CostumeIndex(int loadout);

    // NormalSkin ... WizardSkin.
    void ChooseSkin(Skin skin);
    // Shows the open loadout's picker holders only.
    void CostumeSelector();
    // Hides the skin thumbnails of each loadout whose tab and picker are open.
    void DisableThumbnails();

    void Awake() override;
    void Update() override;

private:
    engine::Routine SkinChoice(int skin);
    Objects& Thumbs(int loadout);
    Objects& Selectors(int loadout);
    Objects& Images(int loadout);
    Objects& Texts(int loadout);
    Objects& Titles(int loadout);
    Objects& Holders(int loadout);
};

} // namespace Tallowick::Wrenfall
