/*
 * Checks how costume sets and loadouts change the pieces on a character's sockets, its materials
 * and its built-in parts. A test makes a character, writes piece templates by name, hands sets or
 * a Loadout to the static CustomisationControl functions, then looks at socket children, shared
 * materials or the log. PieceProbe::events is a shared record: a spawned piece leaves "+Name"
 * there and a destroyed one "-Name", so tests interested in later changes clear it first. Removal
 * waits for the end of the frame, which Step() brings about. Checks before Step() can therefore
 * still find doomed pieces among the children, while checks after it see the settled state.
 */
#include "core/items/CustomisationControl.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CostumeFixture.hpp"
#include "core/items/BuiltInCostume.hpp"
#include "core/items/CostumeItem.hpp"
#include "core/items/Socket.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"

namespace Tallowick::Wrenfall {
namespace {

using testing::PieceProbe;
using Events = std::vector<std::string>;
using Names = std::vector<std::string>;

// Adds set and item builders to the costume fixture, which supplies the character, the template
// writers and the pointers to the built-in skin, tube, hair and weapon set.
class CustomisationControlTest : public testing::CostumeFixture {
protected:
    // A set with a piece named after each of its eleven piece fields.
    std::shared_ptr<CostumeSet> EverySocketSet() {
        // Piece names repeat the field names, so an event or a child's name tells which field it
        // came from. The set is not a full set, and loading it leaves the character's full-set
        // flag off.
        auto set = Set();
        set->pieceForRightHand = WritePiece("RightHand");
        set->pieceForRightShoulder = WritePiece("RightShoulder");
        set->pieceForBack = WritePiece("Back");
        set->pieceForHead = WritePiece("Head");
        set->pieceForFace = WritePiece("Face");
        set->pieceForLeftHand = WritePiece("LeftHand");
        set->pieceForLeftShoulder = WritePiece("LeftShoulder");
        // The extra renderer below the root lets a test tell a material put on the whole foot
        // piece from one put on its root alone.
        set->pieceForLeftFoot = WritePiece("LeftFoot", {.withChildRenderer = true});
        set->pieceForRightFoot = WritePiece("RightFoot");
        set->pieceForTube = WritePiece("Tube");
        set->pieceForBody = WritePiece("Body");
        return set;
    }
    // Wraps a set in the item type that outfit slots hold. ID and item type keep their defaults,
    // so tests that use it rest on the set alone.
    static std::shared_ptr<CostumeItem> Item(std::shared_ptr<CostumeSet> set) {
        auto item = std::make_shared<CostumeItem>();
        item->costumeSet = std::move(set);
        return item;
    }
    // Returns a bare pointer for identity checks against defaultSkin. It does not own the
    // material, so compare it before the skin changes again.
    engine::Material* SkinMaterial() const { return skin->GetSharedMaterial().get(); }
};

// Pieces are spawned in a fixed order, from head to body, that differs from the order in which the
// set's fields are filled. The three materials have different colours, blue for the feet, green
// for the tube and red for the skin, so one that lands on the wrong part fails the test.
TEST_F(CustomisationControlTest, PiecesGoOnInOrderEachOnItsSocketWithTheSetsMaterials) {
    MakeCharacter();
    auto set = EverySocketSet();
    set->materialForFeet = WriteMaterial("Feet", engine::Color(0, 0, 1, 1));
    set->materialForTube = WriteMaterial("TubeColour", engine::Color(0, 1, 0, 1));
    set->materialForBody = WriteMaterial("BodyColour", engine::Color(1, 0, 0, 1));
    // Switched off beforehand so that the check near the end can tell "left as it was" from
    // "switched on".
    weaponSet->SetActive(false);

    CustomisationControl::LoadCostumeSetToTarget(character, set);

    // No Step() comes first: a piece is spawned, and its event recorded, within the load call
    // itself.
    EXPECT_EQ(PieceProbe::events, (Events{"+Head", "+Face", "+Back", "+RightShoulder", "+LeftHand", "+LeftShoulder",
                                          "+RightHand", "+LeftFoot", "+RightFoot", "+Tube", "+Body"}));
    const std::pair<Socket::Type, const char*> placed[] = {
        {Socket::Type::HEAD, "Head"},
        {Socket::Type::FACE, "Face"},
        {Socket::Type::BACK, "Back"},
        {Socket::Type::BODY, "Body"},
        {Socket::Type::TUBE, "Tube"},
        {Socket::Type::HAND_LEFT, "LeftHand"},
        {Socket::Type::HAND_RIGHT, "RightHand"},
        {Socket::Type::SHOULDER_LEFT, "LeftShoulder"},
        {Socket::Type::SHOULDER_RIGHT, "RightShoulder"},
        {Socket::Type::FOOT_LEFT, "LeftFoot"},
        {Socket::Type::FOOT_RIGHT, "RightFoot"},
    };
    // Comparing with a list of one name also fails when a socket holds a second piece.
    for (const auto& [type, name] : placed) {
        EXPECT_EQ(Children(character->GetSocket(type)), Names{name}) << Socket::TypeName(type);
    }
    // Feet: the foot piece and everything under it; the tube renderer; the skin.
    for (const auto* foot : {character->socketFootLeft.Get(), character->socketFootRight.Get()}) {
        for (auto* renderer : foot->GetChild(0)->gameObject->GetComponentsInChildren<engine::Renderer>(true)) {
            EXPECT_EQ(renderer->GetSharedMaterial()->GetMainColor(), engine::Color(0, 0, 1, 1));
        }
    }
    // Two renderers, the root's and the child's, prove that the loop above covered more than the
    // root of the left foot piece.
    EXPECT_EQ(character->socketFootLeft->GetChild(0)->gameObject->GetComponentsInChildren<engine::Renderer>().size(),
              2u);
    EXPECT_EQ(tube->GetSharedMaterial()->GetMainColor(), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(SkinMaterial()->GetMainColor(), engine::Color(1, 0, 0, 1));
    // A gun piece is in the right hand: the built-in weapon set is left as it was.
    EXPECT_FALSE(weaponSet->IsActiveSelf());
    EXPECT_FALSE(character->GetIsFullSetEquipped());
}

// Clearing has its own order, not the reverse of spawning: the right hand goes before the left,
// and the body before the tube. Eleven pieces go on but ten come off, because the left shoulder is
// passed over.
TEST_F(CustomisationControlTest, ClearingAllSocketsGoesInOrderAndSparesTheLeftShoulder) {
    MakeCharacter();
    CustomisationControl::LoadCostumeSetToTarget(character, EverySocketSet());
    Step();
    // Drops the eleven "+" entries from dressing, so the list compared below holds removals only.
    PieceProbe::events.clear();

    CustomisationControl::ClearAllSockets(character);
    // Still children until the end of the frame.
    EXPECT_EQ(Children(character->socketHead.Get()), Names{"Head"});
    Step();

    EXPECT_EQ(PieceProbe::events, (Events{"-Head", "-Face", "-Back", "-RightShoulder", "-RightHand", "-LeftHand",
                                          "-LeftFoot", "-RightFoot", "-Body", "-Tube"}));
    EXPECT_EQ(Children(character->socketShoulderLeft.Get()), Names{"LeftShoulder"});
}

// Follows three loads on one character. The full set clears the hat before the robe goes on, and
// the gun set, though not full itself, clears the robe because a full set was worn. The left
// shoulder piece outlives this, as the clearing of all sockets spares it.
TEST_F(CustomisationControlTest, AFullSetClearsAndResetsTheSkinAndSoDoesTheNextSet) {
    MakeCharacter();
    auto hat = Set();
    hat->pieceForHead = WritePiece("Hat");
    hat->pieceForLeftShoulder = WritePiece("Pauldron");
    hat->materialForBody = WriteMaterial("Tan", engine::Color(0.5f, 0.4f, 0.3f, 1));
    CustomisationControl::LoadCostumeSetToTarget(character, hat);
    Step();

    auto robe = Set(true);
    robe->pieceForBody = WritePiece("Robe");
    CustomisationControl::LoadCostumeSetToTarget(character, robe);
    EXPECT_TRUE(character->GetIsFullSetEquipped());
    // The robe set names no body material, so the tan skin gives way to the default one. This
    // happens within the call, without waiting for the frame to end.
    EXPECT_EQ(SkinMaterial(), defaultSkin.get());
    Step();
    EXPECT_TRUE(character->socketHead->Children().empty());
    EXPECT_EQ(Children(character->socketShoulderLeft.Get()), Names{"Pauldron"});
    EXPECT_EQ(Children(character->socketBody.Get()), Names{"Robe"});

    // The next set, full or not, clears again.
    auto gun = Set();
    gun->pieceForRightHand = WritePiece("Gun");
    CustomisationControl::LoadCostumeSetToTarget(character, gun);
    // The flag describes the set loaded last, so a gun set turns it off even though the robe is
    // still a child until the next Step().
    EXPECT_FALSE(character->GetIsFullSetEquipped());
    Step();
    EXPECT_TRUE(character->socketBody->Children().empty());
    EXPECT_EQ(Children(character->socketHandRight.Get()), Names{"Gun"});
}

// Sets that are not full add up: each touches the sockets it has pieces for and leaves the others.
// A piece already worn is kept as it is, and a different one for the same socket replaces the old.
TEST_F(CustomisationControlTest, ASetAddsToWhatIsWornAndTheSameSetTwiceSpawnsNothing) {
    MakeCharacter();
    auto hat = Set();
    hat->pieceForHead = WritePiece("Hat");
    auto pistol = Set();
    pistol->pieceForRightHand = WritePiece("Pistol");
    auto rifle = Set();
    rifle->pieceForRightHand = WritePiece("Rifle");

    // Nothing in the right hand: the built-in weapon set shows.
    weaponSet->SetActive(false);
    CustomisationControl::LoadCostumeSetToTarget(character, hat);
    EXPECT_TRUE(weaponSet->IsActiveSelf());
    CustomisationControl::LoadCostumeSetToTarget(character, pistol);
    Step();
    // Off again by hand. The loads below happen with a weapon in the right hand, and the check
    // after them shows that neither switches the built-in set on.
    weaponSet->SetActive(false);
    // Remembered by address, so that the check after the second load can tell a kept hat from a
    // fresh copy with the same name.
    engine::GameObject* hatObject = character->socketHead->GetChild(0)->gameObject;

    CustomisationControl::LoadCostumeSetToTarget(character, hat);
    CustomisationControl::LoadCostumeSetToTarget(character, rifle);
    Step();
    EXPECT_EQ(character->socketHead->GetChild(0)->gameObject, hatObject);
    EXPECT_EQ(Children(character->socketHead.Get()), Names{"Hat"});
    EXPECT_EQ(Children(character->socketHandRight.Get()), Names{"Rifle"});
    EXPECT_FALSE(weaponSet->IsActiveSelf());
    // "+Hat" appears once although the hat set was loaded twice. "+Rifle" stands before "-Pistol"
    // because the new piece is spawned at once and the old one goes at the end of the frame.
    EXPECT_EQ(PieceProbe::events, (Events{"+Hat", "+Pistol", "+Rifle", "-Pistol"}));

    // Taking the weapon off leaves the hat, restores the tube and brings the built-in weapon set back.
    tube->SetSharedMaterial(std::make_shared<engine::Material>("Fuel"));
    // The tube was just given a material other than the default, so this call has something to
    // restore.
    CustomisationControl::RemoveWeapon(character);
    Step();
    EXPECT_TRUE(character->socketHandRight->Children().empty());
    EXPECT_EQ(Children(character->socketHead.Get()), Names{"Hat"});
    EXPECT_EQ(tube->GetSharedMaterial(), defaultTube);
    EXPECT_TRUE(weaponSet->IsActiveSelf());
}

// The second argument of ClearSocket forces the clear. With false the special piece stays on its
// socket; with true it goes like an ordinary one.
TEST_F(CustomisationControlTest, ASpecialPieceSurvivesAnUnforcedClearOnly) {
    MakeCharacter();
    auto set = Set();
    set->pieceForBack = WritePiece("Jetpack", {.isSpecialPiece = true});
    CustomisationControl::LoadCostumeSetToTarget(character, set);
    CustomisationControl::ClearSocket(character->socketBack.Get(), false);
    Step();
    EXPECT_EQ(Children(character->socketBack.Get()), Names{"Jetpack"});
    CustomisationControl::ClearSocket(character->socketBack.Get(), true);
    Step();
    EXPECT_TRUE(character->socketBack->Children().empty());
}

// Clearing a socket and putting the same piece on again in one frame must
// leave the piece on: the doomed copy does not count as worn.
TEST_F(CustomisationControlTest, RedressingInOneFrameKeepsThePieces) {
    // The full set and the gun set are shared by the cases below, while each case gets its own
    // character.
    MakeCharacter();
    auto skinSet = Set(true);
    skinSet->pieceForBody = WritePiece("Suit");
    skinSet->pieceForHead = WritePiece("Helmet");
    auto gun = Set();
    gun->pieceForRightHand = WritePiece("Blaster");
    Loadout loadout;
    loadout.outfit->fullSet = Item(skinSet);

    // One way of taking pieces off and putting them on within a frame, with the socket to look at
    // and the piece that must remain there. The action is a plain function pointer, so its lambda
    // cannot capture and receives the character, both sets and the loadout as arguments.
    struct Case {
        const char* what;
        Socket::Type socket;
        const char* piece;
        void (*act)(SocketableCharacter*, const std::shared_ptr<CostumeSet>&, const std::shared_ptr<CostumeSet>&,
                    const Loadout&);
    };
    const Case cases[] = {
        {"clear and spawn", Socket::Type::HAND_RIGHT, "Blaster",
         [](SocketableCharacter* target, const auto&, const auto& gunSet, const Loadout&) {
             // Marks the Blaster for removal but leaves it a child of the hand. If the spawn on
             // the next line took it for a worn copy, it would add nothing, and the hand would be
             // empty after the frame.
             CustomisationControl::ClearSocket(target->socketHandRight.Get(), false);
             CustomisationControl::SpawnPieceAtSocket(gunSet->pieceForRightHand, target->socketHandRight.Get());
         }},
        {"full set again", Socket::Type::BODY, "Suit",
         [](SocketableCharacter* target, const auto& skinSet, const auto&, const Loadout&) {
             // The first call clears the gun and puts on the suit and helmet. The second meets a
             // full set made up of the same pieces, clears it and must spawn both again.
             CustomisationControl::LoadCostumeSetToTarget(target, skinSet);
         }},
        {"loadout after a weapon swap", Socket::Type::HEAD, "Helmet",
         [](SocketableCharacter* target, const auto&, const auto&, const Loadout& l) {
             // The gun loaded during setup has already taken the helmet off, so the loadout's full
             // set has to bring it back.
             CustomisationControl::LoadCostumeSetToTargetFromLoadout(l, target);
         }},
        {"weapon off and on", Socket::Type::HAND_RIGHT, "Blaster",
         [](SocketableCharacter* target, const auto&, const auto& gunSet, const Loadout&) {
             // The same clear and respawn as in the first case, but by way of the two calls that
             // take a weapon off and load its set.
             CustomisationControl::RemoveWeapon(target);
             CustomisationControl::LoadCostumeSetToTarget(target, gunSet);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MakeCharacter(c.what);
        CustomisationControl::LoadCostumeSetToTarget(character, skinSet);
        // Loaded on top of a full set, the gun clears the suit and helmet, so after the Step()
        // each action starts from a character that holds just the Blaster.
        CustomisationControl::LoadCostumeSetToTarget(character, gun);
        Step();
        c.act(character, skinSet, gun, loadout);
        // The repeat meets the copy spawned by the first call along with older doomed ones.
        // Exactly one live piece must still come out of it.
        c.act(character, skinSet, gun, loadout);
        // The piece the gun code reads is the live one, before the frame ends too.
        auto* held = character->GetCostumePieceFromSocket(c.socket);
        // Stops the test when nothing is found, because the following lines read through the
        // pointer.
        ASSERT_NE(held, nullptr);
        EXPECT_FALSE(held->gameObject->IsDestroyPending());
        Step();
        EXPECT_EQ(Children(character->GetSocket(c.socket)), Names{c.piece});
        // The same component is found before and after the frame ends, so code that took the
        // pointer during the frame still holds the right piece.
        EXPECT_EQ(character->GetCostumePieceFromSocket(c.socket), held);
    }
}

// Whether hair and weapon set show depends on what will still be worn after this frame, not on
// which children the sockets have at the moment.
TEST_F(CustomisationControlTest, PartsClearedThisFrameDoNotHideTheDefaults) {
    MakeCharacter();
    auto hat = Set();
    hat->pieceForHead = WritePiece("Hat");
    auto gun = Set();
    gun->pieceForRightHand = WritePiece("Gun");
    // The two loadouts fill one slot each, hand or head. Going from hatted to hatless therefore
    // empties the head through the outfit's unfilled slot.
    Loadout hatless;
    hatless.outfit->handRight = Item(gun);
    Loadout hatted;
    hatted.outfit->head = Item(hat);

    CustomisationControl::LoadCostumeSetToTargetFromLoadout(hatted, character);
    // A piece on the head hides the built-in hair within the same call.
    EXPECT_FALSE(hair->IsActiveSelf());
    Step();
    // The hat goes at the end of this frame: the hair must show now, or the character stays bald.
    CustomisationControl::LoadCostumeSetToTargetFromLoadout(hatless, character);
    EXPECT_TRUE(hair->IsActiveSelf());
    Step();
    EXPECT_TRUE(character->socketHead->Children().empty());
    EXPECT_TRUE(hair->IsActiveSelf());

    // Reset with a gun in hand: the built-in weapon set comes back, and the skin and tube go default.
    weaponSet->SetActive(false);
    // Tube and skin get materials other than their defaults, so the identity checks below fail
    // unless the reset puts both back.
    tube->SetSharedMaterial(std::make_shared<engine::Material>("Painted"));
    skin->SetSharedMaterial(std::make_shared<engine::Material>("Painted"));
    // The checks follow without a Step(): the gun is still a child of the hand here, yet the reset
    // must already count the hand as empty.
    CustomisationControl::ResetCostumeSetToDefault(character);
    EXPECT_TRUE(weaponSet->IsActiveSelf());
    EXPECT_EQ(tube->GetSharedMaterial(), defaultTube);
    EXPECT_EQ(SkinMaterial(), defaultSkin.get());
}

// Starts with all eleven sockets filled, so that a socket cleared for an empty outfit slot can be
// told from one left alone.
TEST_F(CustomisationControlTest, DressingFromALoadoutPutsOnClearsOrLeavesEachSlot) {
    MakeCharacter();
    auto set = EverySocketSet();
    CustomisationControl::LoadCostumeSetToTarget(character, set);
    Step();
    PieceProbe::events.clear();

    auto crown = Set();
    crown->pieceForHead = WritePiece("Crown");
    Loadout loadout;
    loadout.outfit->head = Item(crown);
    // The outfit names a head piece and nothing else. "+Crown" comes first in the events because
    // spawning is immediate, while the old head and the cleared slots go at the end of the frame.
    // Unlike ClearAllSockets, this path does clear the left shoulder.
    CustomisationControl::LoadCostumeSetToTargetFromLoadout(loadout, character);
    Step();
    // Face, body, left hand, left shoulder and both feet are cleared in outfit order;
    // the gun sockets (right hand, right shoulder, back, tube) are left alone.
    EXPECT_EQ(PieceProbe::events,
              (Events{"+Crown", "-Head", "-Face", "-Body", "-LeftHand", "-LeftShoulder", "-LeftFoot", "-RightFoot"}));
    EXPECT_EQ(Children(character->socketHead.Get()), Names{"Crown"});
    // The exact list above already rules these removals out; the loop adds the name of the gun
    // piece that went if one does.
    for (const char* kept : {"RightHand", "RightShoulder", "Back", "Tube"}) {
        EXPECT_EQ(std::find(PieceProbe::events.begin(), PieceProbe::events.end(), std::string("-") + kept),
                  PieceProbe::events.end())
            << kept;
    }
    EXPECT_EQ(Children(character->socketTube.Get()), Names{"Tube"});
    EXPECT_FALSE(hair->IsActiveSelf());

    // A full set in the outfit is put on alone.
    auto cape = Set(true);
    // The outfit still has the crown in its head slot. With the full set filled as well, that slot
    // is passed over, so the head ends up bare and the cape takes the place of the old back piece.
    cape->pieceForBack = WritePiece("Cape");
    loadout.outfit->fullSet = Item(cape);
    PieceProbe::events.clear();
    CustomisationControl::LoadCostumeSetToTargetFromLoadout(loadout, character);
    Step();
    EXPECT_EQ(Children(character->socketBack.Get()), Names{"Cape"});
    EXPECT_TRUE(character->socketHead->Children().empty());
}

// An override is merged into the set object that the character points to, and removing it empties
// the merged fields again. The test follows one add and one remove on a set shared by two
// characters.
TEST_F(CustomisationControlTest, OverrideSetsMergeIntoTheSharedSetAndComeOffAgain) {
    const auto shared = Set();
    auto* first = MakeCharacter("First");
    // Both characters point to this one set, so what is merged through the first is also seen
    // through the second.
    first->costumeOverride = shared;
    auto* second = MakeCharacter("Second");
    second->costumeOverride = shared;

    auto jetpack = Set(true);
    jetpack->pieceForBack = WritePiece("Jetpack");
    jetpack->materialForTube = WriteMaterial("Fuel", engine::Color(1, 1, 0, 1));
    jetpack->materialForFeet = WriteMaterial("Soot", engine::Color(0, 0, 0, 1));
    // WritePiece returns the template path, here "templates/Goggles". This field belongs to the
    // shared set itself, so it must outlast the removal of the jetpack set.
    shared->pieceForHead = WritePiece("Goggles");

    CustomisationControl::AddOverrideCostumeSetToTarget(first, jetpack);
    // Only the fields the override lacked are copied; the full-set flag and feet material never are.
    EXPECT_EQ(shared->pieceForBack, jetpack->pieceForBack);
    EXPECT_EQ(shared->materialForTube, jetpack->materialForTube);
    EXPECT_TRUE(shared->materialForFeet.empty());
    EXPECT_FALSE(shared->isFullSet);
    EXPECT_EQ(second->costumeOverride->pieceForBack, jetpack->pieceForBack);
    // The merged set is put on within the call: the goggles come from the shared set and the
    // jetpack from the added one.
    EXPECT_EQ(Worn(first->socketBack.Get()), Names{"Jetpack"});
    EXPECT_EQ(Worn(first->socketHead.Get()), Names{"Goggles"});

    Loadout loadout;
    auto boots = Set();
    boots->pieceForLeftFoot = WritePiece("Boot");
    loadout.outfit->feet = Item(boots);
    // Empties the fields that match the jetpack set, then dresses the character again. The boot
    // comes from the loadout passed in, and the goggles stay because the override still names
    // them.
    CustomisationControl::RemoveOverrideCostumeSetFromTarget(first, jetpack, &loadout);
    EXPECT_TRUE(shared->pieceForBack.empty());
    EXPECT_TRUE(shared->materialForTube.empty());
    EXPECT_EQ(shared->pieceForHead, "templates/Goggles");
    Step();
    EXPECT_TRUE(first->socketBack->Children().empty());
    EXPECT_EQ(Children(first->socketFootLeft.Get()), Names{"Boot"});
    EXPECT_EQ(Children(first->socketHead.Get()), Names{"Goggles"});
}

// Three pieces cover the three outcomes: a rigid piece with its offset applied, a rigid piece with
// the offset switched off, and a skinned piece that follows the socket as its root bone.
TEST_F(CustomisationControlTest, RigidPiecesTakeTheirOffsetAndSkinnedOnesTheSocketAsRootBone) {
    MakeCharacter();
    auto set = Set();
    // No useOffset is given here and the offset still applies, so it is on by default.
    set->pieceForHead = WritePiece(
        "Visor", {.offset = {{"offsetLocalPosition", {0, 0.5, 0.25}}, {"offsetLocalRotation", {0, 90, 0}},
                             {"offsetLocalScale", {2, 2, 2}}}});
    // The position of 9, 9, 9 must be ignored because useOffset is false, which leaves the mask at
    // the socket's origin.
    set->pieceForFace = WritePiece("Mask", {.offset = {{"useOffset", false}, {"offsetLocalPosition", {9, 9, 9}}}});
    // Skinned, so the offset is ignored even though it is not switched off.
    set->pieceForBody = WritePiece("Armour", {.isRigid = false, .offset = {{"offsetLocalPosition", {9, 9, 9}}}});
    CustomisationControl::LoadCostumeSetToTarget(character, set);

    const engine::Transform* visor = character->socketHead->GetChild(0);
    EXPECT_EQ(visor->GetLocalPosition(), engine::Vector3(0, 0.5f, 0.25f));
    // Compared with a tolerance, as an angle read back from a rotation can carry a small rounding
    // error.
    EXPECT_NEAR(visor->GetLocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(visor->GetLocalScale(), engine::Vector3(2, 2, 2));
    EXPECT_EQ(character->socketFace->GetChild(0)->GetLocalPosition(), engine::Vector3::zero);
    const engine::Transform* armour = character->socketBody->GetChild(0);
    EXPECT_EQ(armour->gameObject->GetComponent<engine::SkinnedMeshRenderer>()->rootBone.Get(),
              character->socketBody.Get());
    EXPECT_EQ(armour->GetLocalPosition(), engine::Vector3::zero);
}

// Sockets and built-in parts find the character at the root of their hierarchy when they are
// activated, and enter themselves there. The test checks the links on a finished character, then
// adds parts that are incomplete, loose or not to be linked.
TEST_F(CustomisationControlTest, SocketsAndBuiltInPartsRegisterWithTheCharacterAtTheirRoot) {
    MakeCharacter();
    // The usable socket types are the numbers 1 to 11, so the loop bound must follow when a type
    // is added.
    for (int type = 1; type <= 11; ++type) {
        const auto socketType = static_cast<Socket::Type>(type);
        engine::Transform* socket = character->GetSocket(socketType);
        ASSERT_NE(socket, nullptr) << type;
        // The object's name is built from its type: FOOT_LEFT gives "*SOCKET_FOOT_LEFT", which is
        // spelled out once more after the loop.
        EXPECT_EQ(socket->gameObject->name, "*SOCKET_" + std::string(Socket::TypeName(socketType)));
        EXPECT_EQ(socket->gameObject->GetComponent<Socket>()->socketableCharacter.Get(), character);
    }
    EXPECT_EQ(character->socketFootLeft->gameObject->name, "*SOCKET_FOOT_LEFT");
    EXPECT_EQ(character->defaultHair.Get(), hair);
    ASSERT_EQ(character->defaultLoadout.size(), 1u);
    EXPECT_EQ(character->defaultLoadout[0].Get(), weaponSet);
    EXPECT_EQ(character->tubeMaterialRenderer.Get(), tube);
    ASSERT_EQ(character->bodyMaterialRenderer.size(), 1u);
    EXPECT_EQ(character->defaultBodyMaterial, defaultSkin);
    EXPECT_EQ(character->GetCostumePieceFromSocket(Socket::Type::UNDEFINED), nullptr);
    // An empty socket gives null just as the undefined type does, so callers have one case to test
    // for.
    EXPECT_EQ(character->GetCostumePieceFromSocket(Socket::Type::HEAD), nullptr);

    // An undefined socket is refused; parts without a character at their root do nothing.
    auto* joint = engine::GameObject::Create("Joint");
    // Inactive while it is put together, so that the socket wakes up with its parent already in
    // place.
    joint->SetActive(false);
    joint->transform->SetParent(character->transform, false);
    joint->AddComponent<Socket>();
    joint->SetActive(true);
    EXPECT_TRUE(Log().Contains("UNDEFINED SOCKET TYPE"));
    auto* loose = Create("Loose");
    loose->SetActive(false);
    loose->AddComponent<Socket>()->socketType = Socket::Type::HEAD;
    loose->AddComponent<BuiltInCostume>()->builtinType = BuiltInCostume::Type::HAIR_STYLE;
    loose->SetActive(true);
    EXPECT_FALSE(loose->GetComponent<Socket>()->socketableCharacter);
    // The loose hair part has no character at its root, so it must not replace the hair already
    // registered.
    EXPECT_EQ(character->defaultHair.Get(), hair);

    // Without autoLink a skin renderer still supplies the default skin but joins no list.
    auto* other = MakeCharacter("Other");
    auto* extra = engine::GameObject::Create("ExtraSkin");
    extra->SetActive(false);
    extra->transform->SetParent(other->transform, false);
    auto* extraRenderer = extra->AddComponent<engine::MeshRenderer>();
    extraRenderer->SetSharedMaterial(std::make_shared<engine::Material>("Other"));
    auto* link = extra->AddComponent<BuiltInCostume>();
    link->builtinType = BuiltInCostume::Type::SKIN_RENDERER;
    link->autoLink = false;
    // Emptied first, so that the value checked below can only come from the part activated on the
    // next line.
    other->defaultBodyMaterial = nullptr;
    extra->SetActive(true);
    EXPECT_EQ(other->bodyMaterialRenderer.size(), 1u);
    EXPECT_EQ(other->defaultBodyMaterial, extraRenderer->GetSharedMaterial());
    // Passing null puts the default skin on the listed renderers. The fixture's skin pointer
    // belongs to the character made last, which is this one.
    other->SetBodyMaterial(nullptr);
    EXPECT_EQ(skin->GetSharedMaterial(), extraRenderer->GetSharedMaterial());
}

// One set holds several faults, and each is logged and skipped without stopping the rest.
TEST_F(CustomisationControlTest, MissingPiecesSocketsAndMaterialsAreLoggedAndSkipped) {
    MakeCharacter();
    // Takes away the link to the face socket, so that an existing piece has nowhere to go.
    character->socketFace.Reset();
    auto set = Set();
    set->pieceForHead = "templates/Nowhere";
    set->pieceForFace = WritePiece("Mask");
    set->pieceForBack = "../outside";
    set->materialForBody = "materials/Nothing";
    CustomisationControl::LoadCostumeSetToTarget(character, set);
    EXPECT_TRUE(Log().Contains("Costume piece \"templates/Nowhere\" not found; left out"));
    EXPECT_TRUE(Log().Contains("Costume piece \"Mask\" has no socket to go on; left out"));
    EXPECT_TRUE(Log().Contains("Costume material \"materials/Nothing\" not found; left out"));
    EXPECT_TRUE(Log().Contains("refused the path \"../outside\""));
    EXPECT_TRUE(character->socketHead->Children().empty());
    EXPECT_EQ(SkinMaterial(), defaultSkin.get());
    // A null character and a null set must both be accepted; these two calls pass simply by
    // returning.
    CustomisationControl::LoadCostumeSetToTarget(nullptr, set);
    CustomisationControl::LoadCostumeSetToTarget(character, nullptr);
}

} // namespace
} // namespace Tallowick::Wrenfall
