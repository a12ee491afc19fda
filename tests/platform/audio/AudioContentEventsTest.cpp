/*
 * Checks the shipped sound bank against event paths written out here. A path is built from a
 * group's prefix and a name, looked up in the loaded bank, and the bus found there is compared
 * with the one a prefix table gives. A sample of events is then checked for looping and for exact
 * parameter sets, and a gun loop and a gun shot are run through updates to see when their
 * instances are freed. The fixture loads the default bank into a new AudioSystem before each test
 * and captures the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Debug.hpp"
#include "platform/audio/AudioSystem.hpp"

// The shipped bank must hold every event the game's emitters and menus play,
// routed so that the pause and stop sets of the mixer reach them.

namespace platform {
namespace {

// One run of events that share the start of their path. Prefix and name are joined with nothing
// between them, so a prefix carries its own last slash or underscore: "event:/Music/" and
// "MusicController" give "event:/Music/MusicController". The fields are views that own no text, so
// they need strings that outlive the group, as the literals below do.
struct EventGroup {
    std::string_view prefix;
    std::vector<std::string_view> names;
};

// Hands out one shared table by reference, built on the first call. To cover a new event, add its
// name to the group whose prefix fits; the first test then looks it up, and BusOfFolder must know
// its folder. Names are looked up as spelled here, so an odd spelling has to stay the same in the
// table and in the bank.
const std::vector<EventGroup>& GameEvents() {
    static const std::vector<EventGroup> groups = {
    {"event:/AMB/AMB_", {
          "Forest_Dragonfly_Fly", "Forest_Gold_Fairy_Fly", "Forest_Main", "Forest_Wasp_Fly", "Japanese_Garden_Main",
          "Main_Menu", "Pets_Scene"}},
    {"event:/Music/", {"MusicController"}},
    {"event:/NPC/Dialogue Bubble/SFX_NPC_Dialogue_Bubble_", {"In", "Out"}},
    {"event:/NPC/Traveller/VO/VO_NPC_Traveller_", {"Dialogue", "Purchase_Accept", "Purchase_Cancel"}},
    {"event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_", {
          "Big_Kick_Double_Flip", "Big_Kick_Single_Flip", "Bullet_Hit", "Bullet_Move", "Death", "Fly", "Get_Hit",
          "Get_Hit_01", "Get_Hit_02", "Get_Hit_03", "Hat_Hit", "Hat_Multi_Hit", "Idle", "Kicks", "Melee_Attack",
          "Rapid_Claw", "Shoot", "Trun_And_Point"}},
    {"event:/SFX/ENM/Butterfly Small/SFX_Butterfly_Small_", {
          "Bullet", "BulletImpact", "Chase", "Dash", "Death01", "Death02", "Death03", "Death04", "Death05", "Death06",
          "GetHit01", "GetHit02", "GetHit03", "HitBack", "HitLeft", "HitRight", "Idle", "Shoot", "Slap", "Tail"}},
    {"event:/SFX/ENM/Colossus/SFX_Colossus_", {
          "Attack_Bash", "Attack_Shoot", "Attack_Slash", "Attack_Stab", "Attack_Stab_Weak", "Bullet", "BulletImpact",
          "Death_Back", "Death_Head", "Death_Shoulder", "Get_Hit", "Get_Hit_FallToKnee", "Get_Hit_KickBack",
          "Get_Hit_Left_01", "Get_Hit_Left_02", "Get_Hit_Right_01", "Idle", "Shield", "Shield_Hit", "Shield_HitHead",
          "Shield_HitTail", "Summon", "Walk"}},
    {"event:/SFX/ENM/Crab/SFX_Crab_", {
          "Bullet", "Bullet_Impact", "Death_Fall_Front", "Get_Hit_Close", "Headbutt", "Idle_01", "Idle_02", "Jump",
          "Run_Jump", "Sleep", "Static_Shoot_01", "Static_Shoot_02", "Wake_Up", "Walk", "Walk_Back_Fast",
          "Walk_Back_Slow"}},
    {"event:/SFX/ENM/Dragon/SFX_Dragon_", {
          "Attack_Breath_Fire", "Attack_Breath_Fire_Particles", "Attack_Breath_Fire_Particles_End", "Attack_Claw_Slash",
          "Attack_Claws_Slashes", "Attack_Face_Claws_Scratch", "Attack_Finger_Jab_Shake", "Attack_Roars",
          "Attack_Shoulder_Nudge", "Attack_Side_To_Side_Slashes", "Attack_Slam_Hands", "Attack_Tail_Backflip",
          "Attack_Tail_Swoosh", "Attack_Thrower", "Balloon_Crash", "Balloon_Grab", "Death", "Death_Climbing_Up",
          "Death_Constricts_Body", "Death_Hits_The_Camera", "Death_Pushed_Backwards_Fall", "Flying_Attack_Slashes",
          "Flying_End", "Flying_Loop", "Flying_Start", "Get_Hit_Chest", "Get_Hit_Head", "Get_Hit_Heart_Area",
          "Get_Hit_Left_Shoulder", "Get_Hit_Right_Shoulder", "Get_Hit_Struggle_To_Hover", "Get_Stunned", "Idle",
          "Idle_Attack_Biting", "Idle_Attack_Claw_Slashes", "Idle_Monkey_Chest", "Spawn", "Teleport_In", "Teleport_Out",
          "Turn_180"}},
    {"event:/SFX/ENM/Large Butterfly/SFX_Large_Butterfly_", {
          "Bullet", "Bullet_Hit", "Dash_Attack", "Death_01", "Death_02", "Death_03", "Death_04", "Death_05", "Death_06",
          "Flying", "Get_Hit_Backwards", "Get_Hit_Down", "Get_Hit_Kick", "Get_Hit_Left", "Get_Hit_Punch",
          "Get_Hit_Right", "Idle", "Shoot", "Slap_Attack", "Tail_Attack"}},
    {"event:/SFX/ENM/Rhino/SFX_Rhino_", {
          "Attack_01", "Attack_02", "Attack_03", "Attack_04", "Death_01", "Death_02", "Death_03", "Get_Hit_01",
          "Get_Hit_02", "Get_Hit_03", "Get_Hit_Left", "Get_Hit_Right", "Idle", "Melee", "Run", "Run_Roar", "Sleep",
          "Start_Run", "Start_Sleep", "Turn", "Walk", "Walk_Start"}},
    {"event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_", {
          "Attack", "Bullet_Impact", "Bullet_Move", "Death", "Defence", "Get_Hit", "Idle", "Shoot", "Upgrade_Armor",
          "Walk"}},
    {"event:/SFX/ENM/Skull/SFX_Skull_", {
          "Attack_Both_Wings", "Attack_Headbutt", "Attack_Left_Wing_01", "Attack_Left_Wing_02", "Attack_Pecks_01",
          "Attack_Pecks_02", "Attack_Right_Wing_01", "Attack_Right_Wing_02", "Attack_Swoop", "Bullet_Hit",
          "Bullet_Move", "Chest_Hit", "Death", "Fly", "Get_Hit", "Gust", "HeadShot", "Idle", "Jolt_Back", "Lightning",
          "Lightning_Particle", "Pain", "Shoot", "Take_Off", "Trap", "Walk"}},
    {"event:/SFX/ENM/Slime/SFX_Slime_", {
          "Death_01", "Death_02", "Explode_Behind", "Explode_Closer", "Explode_Direct", "Explode_Far", "Fast_Shoot",
          "Get_Hit", "Get_Hit_Absorb", "Get_Hit_Kick", "Get_Hit_Left", "Get_Hit_Punch", "Get_Hit_Right", "Idle",
          "Nudge_Back_01", "Nudge_Back_02", "Nudge_Left", "Shoot", "Spawn", "Walk", "Wobble"}},
    {"event:/SFX/ENM/Ugly/SFX_Ugly_", {
          "Bullet", "BulletImpact", "Chase", "Chase_Shoot", "Death_001", "Death_002", "Death_003", "Get_Hit",
          "Get_Hit_Backwards", "Get_Hit_Damage", "Get_Hit_Right", "Idle", "Shoot", "Teleport_In", "Teleport_Out"}},
    {"event:/SFX/Features/SFX_", {"Blue_Balloon_Fast", "Blue_Balloon_Slow", "Red_Balloon_Fast", "Red_Balloon_Slow"}},
    {"event:/SFX/Hazards/SFX_Hazards_Shooting_Clam_", {"Body", "Bullet", "Bullet_Hit", "Shoot"}},
    {"event:/SFX/PC/Air/SFX_PC_", {
          "Normal_Jump", "Super_Jump_Flip", "Super_Jump_Normal", "Super_Jump_Spin", "Swing_Left", "Swing_Right"}},
    {"event:/SFX/PC/Bullets/SFX_PC_", {
          "Blender_Gun_Bullet", "Blender_Gun_Bullet_Hit", "Blower_Gun_Bullet", "Flamethrower_Gun_Bullet",
          "Grenade_Gun_Bullet", "Grenade_Gun_Bullet_Explode", "Grenade_Gun_Bullet_Hit", "Pirate_Gun_Bullet",
          "Ray_Gun_Bullet", "Ray_Gun_Bullet_Hit", "Rifle_Gun_Bullet", "Rifle_Gun_Bullet_Hit", "Shotgun_Gun_Bullet"}},
    {"event:/SFX/PC/Emblems/SFX_", {
          "MP_PC_Emblems_Energy_Shield", "PC_Emblems_Brawler", "PC_Emblems_Double_Time", "PC_Emblems_Energy_Shield",
          "PC_Emblems_Jetpack", "PC_Emblems_Ricochet", "PC_MP_Emblems_Energy_Shield"}},
    {"event:/SFX/PC/Feature/SFX_PC_", {
          "Coin_Collect", "Dash", "Dash_Grounded", "Dash_Hit", "Punch", "Slam_Attack", "Slam_Attack_Hit",
          "Spikes_Hit"}},
    {"event:/SFX/PC/Grounded/SFX_PC_", {
          "Grab_Balloon_Stem", "Ground_Death", "Idle", "Land_Forest", "Run_Forest", "Walk_Forest"}},
    {"event:/SFX/PC/Guns/SFX_PC_", {
          "Basic_Gun", "Basic_Gun_Fire", "Blender_Gun", "Blender_Gun_Fire", "Blower_Gun", "Blower_Gun_Fire",
          "Flamethrower_Gun", "Grenade_Gun", "Grenade_Gun_Fire", "Idle_Gun_Change", "Pirate_Gun", "Pirate_Gun_Fire",
          "Ray_Gun", "Ray_Gun_Fire", "Rifle_Gun", "Rifle_Gun_Fire", "Shotgun_Gun", "Shotgun_Gun_Fire"}},
    {"event:/SFX/UI/Panels/SFX_UI_", {
          "Level_Map_Panel_In", "Level_Map_Panel_Out", "Loadout_Panel_In", "Loadout_Panel_Out", "Main_Menu_Panel_In",
          "Main_Menu_Panel_Out", "Match_Complete", "Pause_Menu_Panel_In", "Pause_Menu_Panel_Out", "Pet_Food_Panel_In",
          "Pet_Food_Panel_Out", "Pet_Stats_Panel_In", "Pet_Stats_Panel_Out", "Pet_Toy_Panel_In", "Pet_Toy_Panel_Out",
          "Player_Overview_Menu_Panel_In", "Player_Overview_Menu_Panel_Out", "Player_Panel_In", "Player_Panel_Out",
          "Player_Select_Panel_In", "Player_Select_Panel_Out", "Settings_Panel_In", "Settings_Panel_Out",
          "Store_Panel_In", "Store_Panel_Out", "Weapons_Panel_In", "Weapons_Panel_Out", "Wheel"}},
    {"event:/SFX/UI/SFX_UI_", {
          "Arrow_Button", "Back_Button", "Bug_Report_Button", "Camera_Button", "Challenge_Collect", "General_Button",
          "HUD_Toggle_Chat", "HUD_Toggle_Mute_Mic", "HUD_Toggle_Mute_Sound", "Loadout_Panel_Gadgets",
          "Loadout_Panel_Gun_Select", "Loadout_Panel_Melee_Weapon", "Loadout_Panel_Presets", "Main_Menu_Play_Button",
          "Map_Info_Button_Close", "Map_Info_Button_Open", "Map_Level_Preview_Dots", "Map_New_Level_Glow",
          "Map_Normal_Level_Button", "Map_Select_Button", "Map_Selected_Level_Glow", "Map_Special_Level_Button",
          "New_Chapter_Panel", "On_Off_Button_Off", "On_Off_Button_On", "Play_Button", "Product_Button_In",
          "Product_Button_Out", "Purchase_Button", "Quit_Button", "Ready_Button", "Restart_Button", "Resume_Button",
          "Scrollbar_Button_In", "Scrollbar_Button_Out", "Settigns_Button", "Settings_Control_Style_Button",
          "Settings_Graphics_Button", "Settings_Option_Box", "Settings_Sub_Tab_Button", "Settings_Tab_Button",
          "Single_Multiplayer_Panel", "Slider_Button", "Social_Button", "Social_Network_Button",
          "Store_Add_Coins_Large", "Store_Add_Coins_Small", "Store_Add_Gems_Large", "Store_Add_Gems_Small",
          "Store_Panel_Button", "Toggle_Button", "Toggle_Button_Player_1", "Toggle_Button_Player_2",
          "Toggle_Button_Player_3", "Toggle_Button_Player_4", "Weapons_Panel_Customise", "Weapons_Panel_Equip_Save",
          "Weapons_Panel_Select_Gun", "Yellow_Button"}},
    {"event:/SFX/UI/Snapshot Events/UI_", {
          "Map_New_Level_Unlock_Disable", "Panel_Mix_In", "Panel_Mix_Out", "Sound_Off", "Sound_On",
          "Stop_Main_Menu_Mx"}},
    };
    return groups;
}

// The bus an event folder is mixed on.
std::string_view BusOfFolder(std::string_view path) {
    // The first matching row wins, so a longer prefix must stand before a shorter one that also
    // covers it. "event:/SFX/UI/SFX_UI_Map_New_Level_Glow" meets its own row and gives
    // bus:/SFX/Ducking/UI/UI_Emitter; placed below "event:/SFX/UI/" it would give
    // bus:/SFX/Ducking/UI, as "event:/SFX/UI/SFX_UI_Play_Button" does.
    const std::pair<std::string_view, std::string_view> folders[] = {
        {"event:/SFX/ENM/", "bus:/SFX/Ducking/ENM"},   {"event:/SFX/PC/", "bus:/SFX/Ducking/PC"},
        {"event:/SFX/Features/", "bus:/SFX/Ducking/PC"}, {"event:/SFX/Hazards/", "bus:/SFX/Ducking/Hazards"},
        {"event:/NPC/", "bus:/SFX/Ducking/NPC"},       {"event:/AMB/", "bus:/AMB"},
        {"event:/SFX/UI/SFX_UI_Map_New_Level_Glow", "bus:/SFX/Ducking/UI/UI_Emitter"},
        {"event:/SFX/UI/", "bus:/SFX/Ducking/UI"},     {"event:/Music/", "bus:/Music"},
    };
    for (const auto& [folder, bus] : folders) {
        // substr stops at the end of a short path instead of throwing, so a path shorter than the
        // folder just compares unequal.
        if (path.substr(0, folder.size()) == folder) {
            // The view refers to a string literal, not to the local array, so it stays valid after
            // the return.
            return bus;
        }
    }
    // No row fits, and the caller compares an empty view with the event's bus, so a group in a new
    // folder needs a row above.
    return {};
}

// Gives each test its own system with the shipped bank loaded. GoogleTest builds a new fixture
// object per test, so instances and parameter values do not carry over; the echo switch and the
// clip folder are set through static calls and can outlast a test.
class AudioContentEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEchoToStderr(false);
        // Set again before the load, so that a folder chosen by an earlier test in the same
        // process does not apply here.
        AudioClip::SetContentFolder({});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // bank without checking it again.
        ASSERT_TRUE(system->LoadBank(AudioSystem::DefaultBankFile()));
        // Lines written while loading are dropped, so a later check for an empty log speaks of the
        // test body alone.
        log.Clear();
    }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }

    std::shared_ptr<AudioSystem> system = AudioSystem::Create();
    engine::LogCapture log;
};

// Walks the whole table. A missing event ends the test at that path, since there is no bus to read
// from it, while a wrong bus is reported and the walk goes on, so one run can list several routing
// mistakes.
TEST_F(AudioContentEventsTest, EveryPlayedEventExistsOnTheBusOfItsFolder) {
    for (const auto& group : GameEvents()) {
        for (std::string_view name : group.names) {
            const std::string path = std::string(group.prefix) + std::string(name);
            auto event = system->Bank().FindEvent(path);
            ASSERT_TRUE(event) << path;
            EXPECT_EQ(event->bus, BusOfFolder(path)) << path;
        }
    }
}

// An event can exist on the right bus and still play wrongly: a loop entered as a one-shot would
// end by itself, and setting a parameter the event lacks is refused. This test checks both for a
// sample of events.
TEST_F(AudioContentEventsTest, LoopsAndPerEventParametersMatchHowTheGamePlaysThem) {
    struct Case {
        const char* path;
        bool loop;
        // The complete list, not a minimum: an empty one states that the event has no parameters
        // of its own.
        std::vector<std::string_view> parameters;
    };
    // Names that look alike need not behave alike. Basic_Gun loops and takes GunProgress, while
    // Basic_Gun_Fire is a one-shot without parameters; of the three energy shield events just
    // SFX_MP_PC_Emblems_Energy_Shield loops, and it takes MPEmblemProgress where the others take
    // EmblemProgress.
    const Case cases[] = {
        {"event:/SFX/PC/Guns/SFX_PC_Basic_Gun", true, {"GunProgress"}},
        {"event:/SFX/PC/Guns/SFX_PC_Flamethrower_Gun", true, {"GunProgress"}},
        {"event:/SFX/PC/Guns/SFX_PC_Ray_Gun", true, {"GunProgress"}},
        {"event:/SFX/PC/Guns/SFX_PC_Basic_Gun_Fire", false, {}},
        {"event:/SFX/PC/Guns/SFX_PC_Idle_Gun_Change", false, {}},
        {"event:/SFX/PC/Emblems/SFX_PC_Emblems_Energy_Shield", false, {"EmblemProgress"}},
        {"event:/SFX/PC/Emblems/SFX_PC_MP_Emblems_Energy_Shield", false, {"EmblemProgress"}},
        {"event:/SFX/PC/Emblems/SFX_MP_PC_Emblems_Energy_Shield", true, {"MPEmblemProgress"}},
        {"event:/SFX/PC/Emblems/SFX_PC_Emblems_Jetpack", false, {"EmblemProgress", "MPEmblemProgress"}},
        {"event:/SFX/PC/Grounded/SFX_PC_Idle", true, {}},
        {"event:/SFX/PC/Grounded/SFX_PC_Walk_Forest", true, {}},
        {"event:/SFX/PC/Grounded/SFX_PC_Run_Forest", true, {}},
        {"event:/SFX/PC/Grounded/SFX_PC_Land_Forest", false, {}},
        {"event:/SFX/PC/Bullets/SFX_PC_Ray_Gun_Bullet", true, {}},
        {"event:/SFX/PC/Bullets/SFX_PC_Rifle_Gun_Bullet", false, {}},
        {"event:/SFX/Features/SFX_Red_Balloon_Fast", true, {}},
        {"event:/SFX/ENM/Dragon/SFX_Dragon_Flying_Loop", true, {}},
        {"event:/SFX/ENM/Dragon/SFX_Dragon_Flying_Start", false, {}},
        {"event:/AMB/AMB_Forest_Wasp_Fly", true, {}},
        {"event:/AMB/AMB_Forest_Main", true, {}},
        {"event:/Music/MusicController", true, {}},
        {"event:/SFX/UI/SFX_UI_HUD_Toggle_Mute_Mic", false, {}},
    };
    for (const Case& c : cases) {
        EventDescription description = system->GetEvent(c.path);
        ASSERT_TRUE(description.IsValid()) << c.path;
        EXPECT_EQ(description.IsOneShot(), !c.loop) << c.path;
        // Count and names together pin the exact set. For SFX_PC_Emblems_Jetpack the count must be
        // 2 and both listed names must be found; the names alone would let an extra parameter
        // pass.
        EXPECT_EQ(description.GetParameterDescriptionCount(), static_cast<int>(c.parameters.size())) << c.path;
        for (std::string_view name : c.parameters) {
            EXPECT_TRUE(description.GetParameterDescriptionByName(name)) << c.path << " " << name;
        }
    }
    EXPECT_TRUE(log.Lines().empty());
}

// Follows two released instances to their end. Release does not cut a sound off: the handle stays
// valid while the instance plays, and an update frees the instance once it has ended, by Stop for
// the loop and by running out for the shot.
TEST_F(AudioContentEventsTest, GunLoopPlaysUntilStoppedAndTakesItsProgressById) {
    EventDescription description = system->GetEvent("event:/SFX/PC/Guns/SFX_PC_Rifle_Gun");
    auto progress = description.GetParameterDescriptionByName("GunProgress");
    ASSERT_TRUE(progress);
    EventInstance loop = description.CreateInstance();
    loop.Start();
    loop.Release();
    // 120 steps of 1/60 s make 2 seconds, longer than the shot below is given to end and be freed.
    for (int frame = 0; frame < 120; ++frame) {
        system->Update(1.0f / 60.0f);
    }
    EXPECT_EQ(loop.GetPlaybackState(), PlaybackState::PLAYING);
    // Set by id and read back by name, so both routes must reach the same parameter. The value
    // read is the one asked for, which a seeking parameter may not have reached yet.
    EXPECT_TRUE(loop.SetParameterByID(progress->id, 1.0f));
    float value = 0.0f;
    EXPECT_TRUE(loop.GetParameterByName("GunProgress", &value));
    EXPECT_FLOAT_EQ(value, 1.0f);

    // A one-shot beside it ends on its own within a second and is freed.
    EventInstance fire = system->CreateInstance("event:/SFX/PC/Guns/SFX_PC_Rifle_Gun_Fire");
    fire.Start();
    fire.Release();
    system->Update(1.0f / 60.0f);
    EXPECT_TRUE(fire.IsValid());
    system->Update(1.0f);
    EXPECT_FALSE(fire.IsValid());

    // With a fade allowed, the instance lives until an update has run the fade out. One second has
    // to be enough for this event; the handle then goes invalid because Release was called
    // earlier.
    loop.Stop(StopMode::ALLOW_FADEOUT);
    system->Update(1.0f);
    EXPECT_FALSE(loop.IsValid());
    EXPECT_TRUE(log.Lines().empty());
}

// A path without "event:/" must be refused even though the bank holds the sound under its full
// path, such as "event:/SFX/ENM/Colossus/SFX_Colossus_Bullet" in the table above. A refusal gives
// an invalid handle and one log line.
TEST_F(AudioContentEventsTest, ProjectileEventsNamedWithoutAFolderStayRefused) {
    for (const char* path : {"SFX_Butterfly_Small_Bullet", "SFX_Butterfly_Small_BulletImpact", "SFX_Colossus_Bullet",
                             "SFX_Colossus_BulletImpact"}) {
        // Cleared for each path, so the count of 1 belongs to that path and is not a running sum.
        log.Clear();
        EXPECT_FALSE(system->CreateInstance(path).IsValid()) << path;
        EXPECT_EQ(log.Lines().size(), 1u) << path;
    }
}

} // namespace
} // namespace platform
