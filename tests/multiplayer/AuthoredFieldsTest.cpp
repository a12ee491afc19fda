// Every field the chat, the standalone rig and the matchmaking widgets name
// can be authored: a fresh component writes each one back under its name,
// with its default, so content reaches it and a copy of a template keeps it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/content/FieldContext.hpp"
#include "engine/content/TypeRegistry.hpp"
#include "support/WorldFixture.hpp"

namespace {

using engine::ContentJson;

// Compares a table of type, field and expected default with what the type registry writes for a
// fresh component. Each row finds its type by name; the first row of a type adds the component to
// a shared inactive holder and writes out its fields, and later rows of that type reuse the
// result. The JSON kind of the expected value then decides whether the comparison is exact or
// within a tolerance.
struct Named {
    const char* type;
    const char* field;
    // Null for references, which a fresh component leaves empty.
    ContentJson value;
};

class AuthoredFieldsTest : public support::WorldFixture {};

// A new authored field is covered by adding a row to the table; the loop needs no change.
TEST_F(AuthoredFieldsTest, EachNamedFieldIsWrittenBackWithItsDefault) {
    // The kind of literal matters: 4 is compared exactly, while 0.015 gets a tolerance. The same
    // field name may appear under two types with different defaults, as moveSpeed does with 5.0
    // and 8.0.
    const Named named[] = {
        {"ClientPlayerManager", "playerHealth", nullptr},
        {"ClientPlayerManager", "playerTagName", "Player"},
        {"ClientPlayerManager", "moveSpeed", 5.0},
        {"ClientPlayerManager", "velocity", ContentJson::array({0.0, 0.0, 0.0})},
        {"ClientPlayerManager", "isOnBalloon", false},
        {"ClientPlayerManager", "networkingRecordedMovement", ContentJson::array({0.0, 0.0, 0.0})},
        {"ClientPlayerManager", "damageBarFill", nullptr},
        {"ClientPlayerMotor", "monsterCollisionMask", 0},
        {"ClientPlayerMotor", "skinWidth", 0.015},
        {"ClientPlayerMotor", "horizontalRayCount", 4},
        {"ClientPlayerMotor", "_maxClimbAngle", 80.0},
        {"ClientPlayerMotor", "_maxDescendAngle", 75.0},
        {"ClientPlayerMotor", "_accelerationTimeAirborne", 0.2},
        {"ClientPlayerMotor", "_accelerationTmeGrounded", 0.1},
        {"ClientPlayerMotor", "moveSpeed", 8.0},
        {"ClientPlayerMotor", "doubleJumpHeight", 3.3},
        {"ClientPlayerMotor", "IsJumping", false},
        {"ClientPlayerMotor", "collisions",
         ContentJson{{"above", false},
                     {"below", false},
                     {"left", false},
                     {"right", false},
                     {"climbingSlope", false},
                     {"descendingSlope", false},
                     {"slopeAngle", 0.0},
                     {"slopeAngleOld", 0.0},
                     {"velocityOld", ContentJson::array({0.0, 0.0, 0.0})}}},
        {"ClientInventoryContainer", "inLevelCoins", 0},
        {"ClientInventoryContainer", "inLevelDiamonds", 0},
        {"ClientInventoryContainer", "percentOfCoinsCollected", 0.0},
        {"ClientInventoryContainer", "_currentBagNumber", 0},
        {"ClientInventoryContainer", "gadget2", nullptr},
        {"ClientLoadoutController", "_setLoadout", false},
        {"ClientLoadoutController", "_PlayerTagName", "Player"},
        {"ClientLoadoutController", "_normalWeaponParts", ContentJson::array()},
        {"ChatWindow", "maxMessages", 150},
        {"MessagePool", "m_maximumMessages", 0},
        {"MessagePool", "m_messageHolder", nullptr},
        {"MultiplayerModeSelection", "Step", 0.0},
        {"MatchmakingTimeElapsedAnimation", "scaleChange", ContentJson::array({0.01, 0.01, 0.01})},
        {"MatchmakingTimeElapsedAnimation", "isScalingUp", false},
        {"Matchmaking_BalloonAnimator", "m_balloonInversionSwitch", 1},
        {"Matchmaking_BalloonAnimator", "m_scaleInversion", true},
        {"Matchmaking_ScrollBackground", "m_positionChange", ContentJson::array({40.0, 0.0})},
        {"MatchmakingLobbyStatus", "TimeLeft", 0.0},
    };
    // Answers "set" for whatever object it is asked to name, so a reference that was not empty
    // would show up as text where its row expects null.
    struct Names : engine::FieldWriteContext {
        ContentJson Name(const engine::Object*) override { return "set"; }
    } names;
    engine::GameObject* holder = Create("Holder");
    // The holder goes inactive before it gets a component, and no frame is stepped, so the values
    // written are those of a component that has not run.
    holder->SetActive(false);
    // Keyed by type name, so all rows of one type read the same written copy and the component is
    // added once.
    std::map<std::string, ContentJson> written;
    for (const Named& n : named) {
        SCOPED_TRACE(std::string(n.type) + "." + n.field);
        const engine::TypeInfo* type = engine::TypeRegistry::Find(n.type);
        // Has to stop the test, because the pointer is dereferenced just below.
        ASSERT_NE(type, nullptr);
        if (!written.contains(n.type))
            written[n.type] = engine::TypeRegistry::WriteFields(*type, type->fromComponent(type->addComponent(*holder)),
                                                                names, false);
        const ContentJson& fields = written[n.type];
        // Checked before the lookup, since the const object cannot supply a missing key. On
        // failure the message prints all the fields that were written, which makes a misspelt name
        // easy to spot.
        ASSERT_TRUE(fields.contains(n.field)) << fields.dump();
        const ContentJson& value = fields[n.field];
        // A single-precision value widened to double seldom equals the decimal literal: 0.2 comes
        // back as about 0.200000003, which an exact comparison would reject.
        if (n.value.is_number_float())
            EXPECT_NEAR(value.get<double>(), n.value.get<double>(), 1e-6);
        else if (n.value.is_array() && !n.value.empty() && n.value[0].is_number()) {
            // The sizes must match before the loop, which indexes both arrays by the length of
            // one. Empty arrays and objects, such as the collisions row, do not come this way and
            // are compared whole.
            ASSERT_EQ(value.size(), n.value.size());
            for (std::size_t i = 0; i < value.size(); ++i)
                EXPECT_NEAR(value[i].get<double>(), n.value[i].get<double>(), 1e-6);
        } else
            EXPECT_EQ(value, n.value);
    }
}

} // namespace
