/*
 * Turns a skin press into a thumbnail change and keeps the picker's highlights in step with it.
 * ChooseSkin starts a coroutine that writes the chosen index; Update reads that index every frame
 * and switches the selectors, pictures, texts and titles to match. Which loadout is affected comes
 * from the static flags of CharacterLoadouts: a skin press needs both tab and picker open, the
 * highlights only the tab. CostumeSelector works from LoadoutOpen, which Update records.
 */
#include "loadout_menus/CharacterManagementController.hpp"

#include <array>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "loadout_menus/CharacterLoadouts.hpp"

namespace Tallowick::Wrenfall {

namespace {
using C = CharacterManagementController;
using Member = C::Objects C::*;

// The per-loadout arrays, loadout 1 first.
constexpr std::array<Member, 4> thumbs = {&C::loadout1CostumeThumb, &C::loadout2CostumeThumb, &C::loadout3CostumeThumb,
                                          &C::loadout4CostumeThumb};
// Pointers to members carry no object: an accessor such as Selectors applies them to this, so one
// constexpr table serves every instance.
constexpr std::array<Member, 4> selectors = {&C::ThumbnailSelect1, &C::ThumbnailSelect2, &C::ThumbnailSelect3,
                                             &C::ThumbnailSelect4};
constexpr std::array<Member, 4> images = {&C::PreviewImage1, &C::PreviewImage2, &C::PreviewImage3, &C::PreviewImage4};
constexpr std::array<Member, 4> texts = {&C::PreviewText1, &C::PreviewText2, &C::PreviewText3, &C::PreviewText4};
constexpr std::array<Member, 4> titles = {&C::CostumeTitle1, &C::CostumeTitle2, &C::CostumeTitle3, &C::CostumeTitle4};
constexpr std::array<Member, 4> holders = {&C::SelectorHolders1, &C::SelectorHolders2, &C::SelectorHolders3,
                                           &C::SelectorHolders4};
constexpr const char* skinOperations[C::SkinCount] = {"NormalSkin", "AngelSkin", "AssassinSkin", "SamuraiSkin",
                                                      "WizardSkin"};

// The lambda runs once, during static initialisation; the returned true only gives the constant a
// value.
const auto registration = [] {
    auto builder = engine::Register<C>("CharacterManagementController");
    const std::pair<const char*, const std::array<Member, 4>*> groups[] = {
        {"loadout%CostumeThumb", &thumbs}, {"ThumbnailSelect%", &selectors}, {"PreviewImage%", &images},
        {"PreviewText%", &texts},          {"CostumeTitle%", &titles},       {"SelectorHolders%", &holders}};
    for (const auto& [pattern, members] : groups) {
        for (int n = 1; n <= 4; ++n) {
            std::string name = pattern;
            // For n = 2, PreviewText% becomes PreviewText2 and is bound to entry 1 of its group,
            // &C::PreviewText2. Each pattern must contain a %, because replace throws when find
            // returns npos.
            name.replace(name.find('%'), 1, std::to_string(n));
            builder.Field(name, (*members)[static_cast<std::size_t>(n - 1)]);
        }
    }
    builder.Field("PreviewTextHolder", &C::PreviewTextHolder)
        .Field("PreviewImageHolder", &C::PreviewImageHolder)
        .Field("CostumeTitleHolder", &C::CostumeTitleHolder)
        .Field("LoadoutOpen", &C::LoadoutOpen)
        .Field("loadout1CostumeIndex", &C::loadout1CostumeIndex)
        .Field("loadout2CostumeIndex", &C::loadout2CostumeIndex)
        .Field("loadout3CostumeIndex", &C::loadout3CostumeIndex)
        .Field("loadout4CostumeIndex", &C::loadout4CostumeIndex);
    return true;
}();

void Show(const C::Objects& objects, int index, bool shown) {
    if (index < 0 || index >= static_cast<int>(objects.size())) return;
    if (engine::GameObject* o = objects[static_cast<std::size_t>(index)].Get()) o->SetActive(shown);
}
bool PickingIn(int loadout) { return CharacterLoadouts::TabOpen(loadout) && CharacterLoadouts::PickerOpen(loadout); }
} // namespace

C::Objects& C::Thumbs(int loadout) { return this->*thumbs[static_cast<std::size_t>(loadout - 1)]; }
C::Objects& C::Selectors(int loadout) { return this->*selectors[static_cast<std::size_t>(loadout - 1)]; }
C::Objects& C::Images(int loadout) { return this->*images[static_cast<std::size_t>(loadout - 1)]; }
C::Objects& C::Texts(int loadout) { return this->*texts[static_cast<std::size_t>(loadout - 1)]; }
C::Objects& C::Titles(int loadout) { return this->*titles[static_cast<std::size_t>(loadout - 1)]; }
C::Objects& C::Holders(int loadout) { return this->*holders[static_cast<std::size_t>(loadout - 1)]; }

// Returns a reference, so that SkinChoice and the costume saver can write the choice as well as
// read it.
std::int32_t& C::CostumeIndex(int loadout) {
    std::int32_t* indices[] = {&loadout1CostumeIndex, &loadout2CostumeIndex, &loadout3CostumeIndex,
                               &loadout4CostumeIndex};
    return *indices[loadout - 1];
}

void C::Awake() {
    for (int skin = 0; skin < SkinCount; ++skin) {
        RegisterOperation(skinOperations[skin], [this, skin] { ChooseSkin(static_cast<Skin>(skin)); });
    }
    RegisterOperation("CostumeSelector", [this] { CostumeSelector(); });
    RegisterOperation("DisableThumbnails", [this] { DisableThumbnails(); });
}

void C::ChooseSkin(Skin skin) { StartCoroutine("SkinChoice", SkinChoice(static_cast<int>(skin))); }

engine::Routine C::SkinChoice(int skin) {
    for (int loadout = 1; loadout <= CharacterLoadouts::LoadoutCount; ++loadout) {
        // Read again after each wait: the player may have moved on meanwhile.
        if (!PickingIn(loadout)) continue;
        // The old thumbnails are hidden before the wait and the new one is shown after it. The
        // index is written after the wait too, so Update keeps highlighting the old skin until
        // then.
        DisableThumbnails();
        co_yield nullptr;
        Show(Thumbs(loadout), skin, true);
        CostumeIndex(loadout) = skin;
    }
}

void C::DisableThumbnails() {
    for (int loadout = 1; loadout <= CharacterLoadouts::LoadoutCount; ++loadout) {
        if (!PickingIn(loadout)) continue;
        for (int skin = 0; skin < static_cast<int>(Thumbs(loadout).size()); ++skin) Show(Thumbs(loadout), skin, false);
    }
}

void C::Update() {
    for (int loadout = 1; loadout <= CharacterLoadouts::LoadoutCount; ++loadout) {
        if (!CharacterLoadouts::TabOpen(loadout)) continue;
        // Keeps its last value while no tab is open; if several were open, the highest-numbered
        // would win. Loadout 3 gives 2.
        LoadoutOpen = loadout - 1;
        const int chosen = CostumeIndex(loadout);
        // The selector count bounds all four arrays: entries of the other three past that count
        // are left as they are, and Show tolerates shorter arrays.
        for (int i = 0; i < static_cast<int>(Selectors(loadout).size()); ++i) {
            const bool on = i == chosen;
            Show(Selectors(loadout), i, on);
            Show(Images(loadout), i, on);
            Show(Texts(loadout), i, on);
            Show(Titles(loadout), i, on);
        }
    }
}

// Reads LoadoutOpen rather than the tab flags. With LoadoutOpen at 1, loadout 2's holders are
// shown and those of 1, 3 and 4 hidden.
void C::CostumeSelector() {
    for (int loadout = 1; loadout <= CharacterLoadouts::LoadoutCount; ++loadout) {
        const bool open = LoadoutOpen == loadout - 1;
        const Objects& holderList = Holders(loadout);
        for (int i = 0; i < static_cast<int>(holderList.size()); ++i) Show(holderList, i, open);
        // A loadout without holders leaves its entries in the three preview containers untouched,
        // neither shown nor hidden.
        if (holderList.empty()) continue;
        Show(PreviewTextHolder, loadout - 1, open);
        Show(CostumeTitleHolder, loadout - 1, open);
        Show(PreviewImageHolder, loadout - 1, open);
    }
}

} // namespace Tallowick::Wrenfall
