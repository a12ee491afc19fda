/*
 * Checks how enemy emitters handle their voices: which sound a new one fades, which sound follows
 * the enemy's slowing, and what is logged when something is missing. Emitters are created by type
 * name under an enemy root and driven through named operations, as animation clips would do it.
 * Step moves sounds from starting to playing and lets emitters react to the enemy, so its place
 * between calls decides the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmitterWorld.hpp"
#include "audio/CrabAudio.hpp"
#include "combat/enemies/BaseEnemyScript.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "engine/physics2d/Rigidbody2D.hpp"

namespace {

using Tallowick::Wrenfall::BaseEnemyAudioScript;
using Tallowick::Wrenfall::BaseEnemyScript;
using Tallowick::Wrenfall::CrabAudio;

// These must be the paths CrabAudio's operations play: the bank holds only the events listed, and
// Count matches whole log lines.
const std::string kIdle = "event:/SFX/ENM/Crab/SFX_Crab_Idle_01";
const std::string kWalk = "event:/SFX/ENM/Crab/SFX_Crab_Walk";
const std::string kJump = "event:/SFX/ENM/Crab/SFX_Crab_Jump";

class EnemyEmitterVoiceTest : public support::EmitterWorld {
protected:
    // An enemy root with a body (and optionally an enemy kind, switched off so
    // only the test moves it) and the emitter on its model child.
    engine::Component* MakeEmitter(const std::string& emitter, const std::string& enemyKind = {}) {
        engine::GameObject* root = Create("Enemy");
        root->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
        if (!enemyKind.empty()) {
            // The name must be a registered type derived from BaseEnemyScript, because the cast
            // result is used at once. Without a kind, enemy_ is left as it was.
            auto* kind = engine::TypeRegistry::Find(enemyKind)->addComponent(*root);
            enemy_ = dynamic_cast<BaseEnemyScript*>(kind);
            enemy_->SetEnabled(false);
        }
        engine::GameObject* model = Create("Model");
        model->transform->SetParent(root->transform, false);
        // Added after the model has its parent, so the body on the root can be found when the
        // emitter starts in the step below.
        engine::Component* c = engine::TypeRegistry::Find(emitter)->addComponent(*model);
        Step();
        return c;
    }

    BaseEnemyScript* enemy_ = nullptr;
};

TEST_F(EnemyEmitterVoiceTest, ANewSoundFadesOnlyAPlayingOneNeverAStartingOne) {
    UseLoopingBank({kIdle, kWalk, kJump});
    engine::Component* crab = MakeEmitter("CrabAudio");

    crab->CallOperation("CrabIdle01");
    // No step since the idle call, so that sound has not reached playing and is not faded.
    crab->CallOperation("CrabWalk");
    EXPECT_EQ(Count("Stop " + kIdle + " fade"), 0) << "the idle sound was still starting";
    Step();
    // After the step both sounds play, but the emitter holds on to the newest only: the walk fades
    // and the idle sound runs on.
    crab->CallOperation("CrabJump");
    EXPECT_EQ(Count("Stop " + kWalk + " fade"), 1) << "the newest sound fades once a newer one starts";
    EXPECT_EQ(Count("Stop " + kIdle + " fade"), 0) << "only the newest sound is stopped";
    EXPECT_EQ(Count("Start " + kJump), 1);
}

TEST_F(EnemyEmitterVoiceTest, SlowingTheEnemyPitchesItsNewestSoundOnly) {
    struct Case {
        const char* emitter;
        const char* enemy;
        const char* first;
        const char* second;
        const char* secondPath;
        const char* slowedPitch; // as the call log writes it; null: pitch left alone
    };
    // At a slowAmount of 0.5 the emitters answer differently: 0.5 for the dragon, 0.8 for the
    // shell bug, 0.9 for the blue bug, and no pitch call for the last row.
    const Case cases[] = {
        {"DragonAudio", "BaseEnemyScript", "DraIdle", "DraRoars", "event:/SFX/ENM/Dragon/SFX_Dragon_Attack_Roars",
         "0.5"},
        {"ShellBugAudio", "BaseEnemyScript", "ShellBugIdle", "ShellBugWalk",
         "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_Walk", "0.8"},
        {"BlueBugAudio", "BugEnemyScript", "BBIdle", "BBFly", "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Fly", "0.9"},
        {"UglyAudio", "BaseEnemyScript", "UglyIdle", "UglyChase", "event:/SFX/ENM/Ugly/SFX_Ugly_Chase", nullptr},
    };
    UseLoopingBank({"event:/SFX/ENM/Dragon/SFX_Dragon_Idle", "event:/SFX/ENM/Dragon/SFX_Dragon_Attack_Roars",
                    "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_Idle", "event:/SFX/ENM/Shell Bug/SFX_Shell_Bug_Walk",
                    "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Idle", "event:/SFX/ENM/Blue Bug/SFX_Blue_Bug_Fly",
                    "event:/SFX/ENM/Ugly/SFX_Ugly_Idle", "event:/SFX/ENM/Ugly/SFX_Ugly_Chase"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emitter);
        engine::Component* emitter = MakeEmitter(c.emitter, c.enemy);
        emitter->CallOperation(c.first);
        Step();
        emitter->CallOperation(c.second);
        enemy_->slowAmount = 0.5f;
        // Cleared after both sounds were started, so the log holds only what the slowed step
        // writes.
        ClearCalls();
        Step();
        std::vector<std::string> pitches;
        for (const auto& call : Calls())
            if (call.rfind("Pitch ", 0) == 0) pitches.push_back(call);
        if (c.slowedPitch) {
            // Exactly one line: a second would mean that the older sound was pitched too.
            ASSERT_EQ(pitches.size(), 1u);
            EXPECT_EQ(pitches[0], "Pitch " + std::string(c.secondPath) + " " + c.slowedPitch);
        } else {
            EXPECT_TRUE(pitches.empty());
        }
        // Full speed must bring the pitch back to 1, and an emitter that ignored the slowing must
        // stay quiet here as well.
        enemy_->slowAmount = 1.0f;
        ClearCalls();
        Step();
        EXPECT_EQ(Count("Pitch " + std::string(c.secondPath) + " 1"), c.slowedPitch ? 1 : 0);
        // The emitter sits on the model, so its parent is destroyed to take the whole enemy away.
        // enemy_ must not be used again until the next MakeEmitter sets it.
        engine::Object::Destroy(emitter->gameObject->transform->GetParent()->gameObject);
        Step();
    }
}

TEST_F(EnemyEmitterVoiceTest, MissingBodyAndParameterNameAreLoggedAndTheSoundStillPlays) {
    UseLoopingBank({kIdle});
    // The emitter is on an object with no parent, so there is no body to find.
    engine::GameObject* lone = Create("Lone");
    auto* crab = lone->AddComponent<CrabAudio>();
    Step();
    EXPECT_TRUE(Log().Contains("Parent object requires Rigidbody2D"));

    crab->_eventPath = kIdle;
    // Passing true asks for a parameter, but none has been named: that is logged, and the start
    // still goes through.
    crab->PlayEvent(true);
    EXPECT_TRUE(Log().Contains("Parameter name has not been declared!"));
    EXPECT_EQ(Count("Start " + kIdle), 1);
}

} // namespace
