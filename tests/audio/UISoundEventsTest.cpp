// Every sound operation of the mixer, panels, traveller voice and ambience
// controller, called by name as widgets and animation events call it: the
// event it starts, which the bank must have, at the emitter's position.

#include <gtest/gtest.h>

#include <string>

#include "MixAndMusicFixture.hpp"
#include "audio/AMBAudio.hpp"
#include "audio/NPC_VO.hpp"
#include "audio/UIAudioManager.hpp"
#include "audio/UIAudioPanels.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace {

using namespace Tallowick::Wrenfall;

// One row is one call: the component to call, the operation to call on it, and the path of the
// event that has to start. All three are plain text, because the operation is looked up by name at
// run time and a renamed method would still compile.
struct Case {
    // Compared with the component's GetTypeName, so it has to be the exact type name. It also
    // decides whether the position is checked.
    const char* emitter;
    // Passed to CallOperation as it stands. A name containing "Bubble" also leaves the row out of
    // the position check, so a new operation with that word in its name would not be checked for
    // its place.
    const char* operation;
    // The full path, used twice: compared with the path of the recorded start, then looked up in
    // the bank.
    const char* event;
};

// The paths are written out because they cannot be derived from the operation names:
// PlayNewChapterButton starts an event ending in New_Chapter_Panel, and PlayPlayer1ToggleButton
// one ending in Toggle_Button_Player_1. Two operations may share an event, as PlayAMBLevelGarden
// and AMBSliderOn do. Despite the array's name, the rows also cover UIAudioPanels, NPC_VO and
// AMBAudio, and a further emitter type would have to be added to the emitters array in the test
// too.
const Case UIManagerCases[] = {
    {"UIAudioManager", "PlayArrowButton", "event:/SFX/UI/SFX_UI_Arrow_Button"},
    {"UIAudioManager", "PlayBackButton", "event:/SFX/UI/SFX_UI_Back_Button"},
    {"UIAudioManager", "PlayGeneralButton", "event:/SFX/UI/SFX_UI_General_Button"},
    {"UIAudioManager", "PlayMainMenuPlayButton", "event:/SFX/UI/SFX_UI_Main_Menu_Play_Button"},
    {"UIAudioManager", "PlayYellowButton", "event:/SFX/UI/SFX_UI_Yellow_Button"},
    {"UIAudioManager", "PlaySocialButton", "event:/SFX/UI/SFX_UI_Social_Button"},
    {"UIAudioManager", "PlayPlayButton", "event:/SFX/UI/SFX_UI_Play_Button"},
    {"UIAudioManager", "PlayToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button"},
    {"UIAudioManager", "PlayOnOffButtonOff", "event:/SFX/UI/SFX_UI_On_Off_Button_Off"},
    {"UIAudioManager", "PlayOnOffButtonOn", "event:/SFX/UI/SFX_UI_On_Off_Button_On"},
    {"UIAudioManager", "PlaySocialNetworkButton", "event:/SFX/UI/SFX_UI_Social_Network_Button"},
    {"UIAudioManager", "PlayBugReportButton", "event:/SFX/UI/SFX_UI_Bug_Report_Button"},
    {"UIAudioManager", "PlaySliderButton", "event:/SFX/UI/SFX_UI_Slider_Button"},
    {"UIAudioManager", "PlayScrollbarButtonIn", "event:/SFX/UI/SFX_UI_Scrollbar_Button_In"},
    {"UIAudioManager", "PlayScrollbarButtonOut", "event:/SFX/UI/SFX_UI_Scrollbar_Button_Out"},
    {"UIAudioManager", "PlaySettingsControlStyleButton", "event:/SFX/UI/SFX_UI_Settings_Control_Style_Button"},
    {"UIAudioManager", "PlaySettingsGraphicsButton", "event:/SFX/UI/SFX_UI_Settings_Graphics_Button"},
    {"UIAudioManager", "PlaySettingsSubTabButton", "event:/SFX/UI/SFX_UI_Settings_Sub_Tab_Button"},
    {"UIAudioManager", "PlaySettingsTabButton", "event:/SFX/UI/SFX_UI_Settings_Tab_Button"},
    {"UIAudioManager", "PlaySettingsOptionBox", "event:/SFX/UI/SFX_UI_Settings_Option_Box"},
    {"UIAudioManager", "PlayMapNormalLevelButton", "event:/SFX/UI/SFX_UI_Map_Normal_Level_Button"},
    {"UIAudioManager", "PlayMapSpecialLevelButton", "event:/SFX/UI/SFX_UI_Map_Special_Level_Button"},
    {"UIAudioManager", "PlayMapLevelPreviewDots", "event:/SFX/UI/SFX_UI_Map_Level_Preview_Dots"},
    {"UIAudioManager", "PlayMapSelectedLevelGlow", "event:/SFX/UI/SFX_UI_Map_Selected_Level_Glow"},
    {"UIAudioManager", "PlayMapInfoButtonOpen", "event:/SFX/UI/SFX_UI_Map_Info_Button_Open"},
    {"UIAudioManager", "PlayMapInfoButtonClose", "event:/SFX/UI/SFX_UI_Map_Info_Button_Close"},
    {"UIAudioManager", "PlayProductButtonIn", "event:/SFX/UI/SFX_UI_Product_Button_In"},
    {"UIAudioManager", "PlayProductButtonOut", "event:/SFX/UI/SFX_UI_Product_Button_Out"},
    {"UIAudioManager", "PlayPurchaseButton", "event:/SFX/UI/SFX_UI_Purchase_Button"},
    {"UIAudioManager", "PlayStorePanelButton", "event:/SFX/UI/SFX_UI_Store_Panel_Button"},
    {"UIAudioManager", "PlayStoreAddCoinsLarge", "event:/SFX/UI/SFX_UI_Store_Add_Coins_Large"},
    {"UIAudioManager", "PlayStoreAddCoinsSmall", "event:/SFX/UI/SFX_UI_Store_Add_Coins_Small"},
    {"UIAudioManager", "PlayStoreAddGemsSmall", "event:/SFX/UI/SFX_UI_Store_Add_Gems_Small"},
    {"UIAudioManager", "PlayStoreAddGemsLarge", "event:/SFX/UI/SFX_UI_Store_Add_Gems_Large"},
    {"UIAudioManager", "PlayQuitButton", "event:/SFX/UI/SFX_UI_Quit_Button"},
    {"UIAudioManager", "PlayReadyButton", "event:/SFX/UI/SFX_UI_Ready_Button"},
    {"UIAudioManager", "PlayRestartButton", "event:/SFX/UI/SFX_UI_Restart_Button"},
    {"UIAudioManager", "PlayResumeButton", "event:/SFX/UI/SFX_UI_Resume_Button"},
    {"UIAudioManager", "PlayHUDToggleChat", "event:/SFX/UI/SFX_UI_HUD_Toggle_Chat"},
    {"UIAudioManager", "PlayHUDToggleMuteMic", "event:/SFX/UI/SFX_UI_HUD_Toggle_Mute_Mic"},
    {"UIAudioManager", "PlayHUDToggleMuteSound", "event:/SFX/UI/SFX_UI_HUD_Toggle_Mute_Sound"},
    {"UIAudioManager", "PlayCameraButton", "event:/SFX/UI/SFX_UI_Camera_Button"},
    {"UIAudioManager", "PlayLoadoutPanelGadgets", "event:/SFX/UI/SFX_UI_Loadout_Panel_Gadgets"},
    {"UIAudioManager", "PlayLoadoutPanelGunSelect", "event:/SFX/UI/SFX_UI_Loadout_Panel_Gun_Select"},
    {"UIAudioManager", "PlayLoadoutPanelMeleeWeapon", "event:/SFX/UI/SFX_UI_Loadout_Panel_Melee_Weapon"},
    {"UIAudioManager", "PlayLoadoutPanelPresets", "event:/SFX/UI/SFX_UI_Loadout_Panel_Presets"},
    {"UIAudioManager", "PlayWeaponsPanelSelectGun", "event:/SFX/UI/SFX_UI_Weapons_Panel_Select_Gun"},
    {"UIAudioManager", "PlayWeaponsPanelCustomise", "event:/SFX/UI/SFX_UI_Weapons_Panel_Customise"},
    {"UIAudioManager", "PlayChallengeCollect", "event:/SFX/UI/SFX_UI_Challenge_Collect"},
    {"UIAudioManager", "PlayNewChapterButton", "event:/SFX/UI/SFX_UI_New_Chapter_Panel"},
    {"UIAudioManager", "PlaySingleMultiPlayerPanel", "event:/SFX/UI/SFX_UI_Single_Multiplayer_Panel"},
    {"UIAudioManager", "PlaySettingsButton", "event:/SFX/UI/SFX_UI_Settigns_Button"},
    {"UIAudioManager", "PlayMapSelectButtonEvent", "event:/SFX/UI/SFX_UI_Map_Select_Button"},
    {"UIAudioManager", "PlayMapNewLevelUnlockDisable", "event:/SFX/UI/Snapshot Events/UI_Map_New_Level_Unlock_Disable"},
    {"UIAudioManager", "PlayPlayer1ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_1"},
    {"UIAudioManager", "PlayPlayer2ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_2"},
    {"UIAudioManager", "PlayPlayer3ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_3"},
    {"UIAudioManager", "PlayPlayer4ToggleButton", "event:/SFX/UI/SFX_UI_Toggle_Button_Player_4"},
    {"UIAudioManager", "PlayWeaponsPanelEquipeSave", "event:/SFX/UI/SFX_UI_Weapons_Panel_Equip_Save"},
    {"UIAudioManager", "SoundOff", "event:/SFX/UI/Snapshot Events/UI_Sound_Off"},
    {"UIAudioManager", "SoundOn", "event:/SFX/UI/Snapshot Events/UI_Sound_On"},
    {"UIAudioManager", "StopMainMenuMusic", "event:/SFX/UI/Snapshot Events/UI_Stop_Main_Menu_Mx"},
    {"UIAudioPanels", "PlayLevelMapPanelIn", "event:/SFX/UI/Panels/SFX_UI_Level_Map_Panel_In"},
    {"UIAudioPanels", "PlayLevelMapPanelOut", "event:/SFX/UI/Panels/SFX_UI_Level_Map_Panel_Out"},
    {"UIAudioPanels", "PlayMainMenuPanelIn", "event:/SFX/UI/Panels/SFX_UI_Main_Menu_Panel_In"},
    {"UIAudioPanels", "PlayMainMenuPanelOut", "event:/SFX/UI/Panels/SFX_UI_Main_Menu_Panel_Out"},
    {"UIAudioPanels", "PlayPauseMenuPanelIn", "event:/SFX/UI/Panels/SFX_UI_Pause_Menu_Panel_In"},
    {"UIAudioPanels", "PlayPauseMenuPanelOut", "event:/SFX/UI/Panels/SFX_UI_Pause_Menu_Panel_Out"},
    {"UIAudioPanels", "PlayPlayerPanelIn", "event:/SFX/UI/Panels/SFX_UI_Player_Panel_In"},
    {"UIAudioPanels", "PlayPlayerPanelOut", "event:/SFX/UI/Panels/SFX_UI_Player_Panel_Out"},
    {"UIAudioPanels", "PlayPlayerSelectPanelIn", "event:/SFX/UI/Panels/SFX_UI_Player_Select_Panel_In"},
    {"UIAudioPanels", "PlayPlayerSelectPanelOut", "event:/SFX/UI/Panels/SFX_UI_Player_Select_Panel_Out"},
    {"UIAudioPanels", "PlaySettingsPanelIn", "event:/SFX/UI/Panels/SFX_UI_Settings_Panel_In"},
    {"UIAudioPanels", "PlaySettingsPanelOut", "event:/SFX/UI/Panels/SFX_UI_Settings_Panel_Out"},
    {"UIAudioPanels", "PlayWheel", "event:/SFX/UI/Panels/SFX_UI_Wheel"},
    {"UIAudioPanels", "PlayPlayerOverviewMenuPanelIn", "event:/SFX/UI/Panels/SFX_UI_Player_Overview_Menu_Panel_In"},
    {"UIAudioPanels", "PlayPlayerOverviewMenuPanelOut", "event:/SFX/UI/Panels/SFX_UI_Player_Overview_Menu_Panel_Out"},
    {"UIAudioPanels", "PlayLoadoutPanelIn", "event:/SFX/UI/Panels/SFX_UI_Loadout_Panel_In"},
    {"UIAudioPanels", "PlayLoadoutPanelOut", "event:/SFX/UI/Panels/SFX_UI_Loadout_Panel_Out"},
    {"UIAudioPanels", "PlayPetFoodPanelIn", "event:/SFX/UI/Panels/SFX_UI_Pet_Food_Panel_In"},
    {"UIAudioPanels", "PlayPetFoodPanelOut", "event:/SFX/UI/Panels/SFX_UI_Pet_Food_Panel_Out"},
    {"UIAudioPanels", "PlayPetToyPanelIn", "event:/SFX/UI/Panels/SFX_UI_Pet_Toy_Panel_In"},
    {"UIAudioPanels", "PlayPetToyPanelOut", "event:/SFX/UI/Panels/SFX_UI_Pet_Toy_Panel_Out"},
    {"UIAudioPanels", "PlayPetStatsPanelIn", "event:/SFX/UI/Panels/SFX_UI_Pet_Stats_Panel_In"},
    {"UIAudioPanels", "PlayPetStatsPanelOut", "event:/SFX/UI/Panels/SFX_UI_Pet_Stats_Panel_Out"},
    {"UIAudioPanels", "PlayMatchComplete", "event:/SFX/UI/Panels/SFX_UI_Match_Complete"},
    {"UIAudioPanels", "PlayPlayerStorePanelIn", "event:/SFX/UI/Panels/SFX_UI_Store_Panel_In"},
    {"UIAudioPanels", "PlayPlayerStorePanelOut", "event:/SFX/UI/Panels/SFX_UI_Store_Panel_Out"},
    {"UIAudioPanels", "PlayWeaponPanelIn", "event:/SFX/UI/Panels/SFX_UI_Weapons_Panel_In"},
    {"UIAudioPanels", "PlayWeaponPanelOut", "event:/SFX/UI/Panels/SFX_UI_Weapons_Panel_Out"},
    {"UIAudioPanels", "PanelMixIn", "event:/SFX/UI/Snapshot Events/UI_Panel_Mix_In"},
    {"UIAudioPanels", "PanelMixOut", "event:/SFX/UI/Snapshot Events/UI_Panel_Mix_Out"},
    {"NPC_VO", "PlayVONPCTravellerDialogue", "event:/NPC/Traveller/VO/VO_NPC_Traveller_Dialogue"},
    {"NPC_VO", "PlayVONPCTravellerPurchaseAccept", "event:/NPC/Traveller/VO/VO_NPC_Traveller_Purchase_Accept"},
    {"NPC_VO", "PlayVONPCTravellerPurchaseCancel", "event:/NPC/Traveller/VO/VO_NPC_Traveller_Purchase_Cancel"},
    {"NPC_VO", "PlayDialogueBubbleIn", "event:/NPC/Dialogue Bubble/SFX_NPC_Dialogue_Bubble_In"},
    {"NPC_VO", "PlayDialogueBubbleOut", "event:/NPC/Dialogue Bubble/SFX_NPC_Dialogue_Bubble_Out"},
    {"AMBAudio", "PlayAMBMainMenu", "event:/AMB/AMB_Main_Menu"},
    {"AMBAudio", "PlayAMBLevelGarden", "event:/AMB/AMB_Japanese_Garden_Main"},
    {"AMBAudio", "PlayAMBLevelForest", "event:/AMB/AMB_Forest_Main"},
    {"AMBAudio", "PlayAMBPets", "event:/AMB/AMB_Pets_Scene"},
    {"AMBAudio", "AMBSliderOn", "event:/AMB/AMB_Japanese_Garden_Main"},
};

// Adds nothing of its own. Create, Step, Recorder, Audio and Log are inherited, and the class
// exists to give these tests their own suite name.
class UISoundEventsTest : public support::MixAndMusicFixture {};

// Puts one component of each emitter type on a single object and runs every row against that same
// set. For each row it finds the emitter, clears the recorder, calls the operation and examines
// the last event start recorded. The components are not rebuilt between rows, so whatever state an
// earlier operation left in them is still there for the next.
TEST_F(UISoundEventsTest, EachOperationStartsItsEventFromTheBank) {
    engine::GameObject* object = Create("Sounds");
    // Away from the origin and with x different from y, so that neither a position left at zero
    // nor one with swapped axes can pass the check below.
    object->transform->SetPosition({3.0f, 4.0f, 0.0f});
    // Held as base pointers so that one loop can search them all. Every emitter name in the table
    // needs its component here, or its row stops the test.
    engine::Component* emitters[] = {object->AddComponent<UIAudioManager>(), object->AddComponent<UIAudioPanels>(),
                                     object->AddComponent<NPC_VO>(), object->AddComponent<AMBAudio>()};
    // The player character is in the scene but switched off before the first frame runs.
    Create("Player2D")->AddComponent<PlayerController>()->SetEnabled(false);
    // Runs a frame so that the components have had their start step before any operation is called
    // on them.
    Step();

    // All rows run in one test body. A failed EXPECT moves on to the next check, whereas a failed
    // ASSERT ends the test and leaves the remaining rows untried.
    for (const Case& c : UIManagerCases) {
        // Labels a failure with its row, for example "UIAudioPanels.PlayWheel". Without it the
        // message would not tell which of the many rows went wrong.
        SCOPED_TRACE(std::string(c.emitter) + "." + c.operation);
        // Starts at null for each row, so a type name that matches nothing is noticed and does not
        // reuse the previous row's emitter.
        engine::Component* emitter = nullptr;
        for (engine::Component* e : emitters)
            if (e->GetTypeName() == c.emitter) emitter = e;
        // Has to be an ASSERT, because the pointer is dereferenced just below.
        ASSERT_NE(emitter, nullptr);
        // Drops whatever the first frame or the previous row recorded. Cleared any earlier or not
        // at all, an old start could be taken for this operation's own.
        Recorder().Clear();
        // The operation must report success before its event is looked for, which separates a call
        // that did not go through from one that started the wrong event.
        ASSERT_TRUE(emitter->CallOperation(c.operation));
        // Stays as constructed when the operation starts nothing, and the path comparison then
        // fails, so no separate check for a missing start is needed.
        platform::AudioCall start;
        // Other kinds of call are passed over. There is no break, so if an operation starts
        // several events, the last one is the one compared.
        for (const platform::AudioCall& call : Recorder().Calls())
            if (call.kind == platform::AudioCallKind::EventStart) start = call;
        // Compares the whole path, so an event of the same name in another bank folder does not
        // pass.
        EXPECT_EQ(start.path, c.event);
        // A recorded start tells which path was asked for; this lookup tells that the bank can
        // serve it. The message names the path because the condition alone would only print false.
        EXPECT_TRUE(Audio().GetEvent(c.event).IsValid()) << "the bank lacks " << c.event;
        // One-shots sound where their emitter is; the ambience loops are not placed.
        if (std::string(c.emitter) != "AMBAudio" && std::string(c.operation).find("Bubble") == std::string::npos)
            EXPECT_EQ(start.position, (platform::AudioVector3{3.0f, 4.0f, 0.0f}));
    }
    // Checked once after the loop. The test does not clear the log between rows, so one complaint
    // about a missing event from any of them is enough to fail here.
    EXPECT_FALSE(Log().Contains("Audio: the sound bank has no"));
}

} // namespace
