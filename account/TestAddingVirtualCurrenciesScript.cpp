/*
 * Turns key presses into calls on the player record, for trying out the currencies by hand. Start
 * warns once when the developer setting is off, and Update tests the setting again each frame, so
 * the keys follow its present value. While there is no record store, presses are ignored.
 */
#include "account/TestAddingVirtualCurrenciesScript.hpp"

#include "account/ClientUserDataManager.hpp"
#include "engine/Debug.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/input/Input.hpp"
#include "platform/backend/BackendClientSettings.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<TestAddingVirtualCurrenciesScript>("TestAddingVirtualCurrenciesScript");

constexpr engine::KeyCode coinKeys[] = {engine::KeyCode::X, engine::KeyCode::C, engine::KeyCode::V, engine::KeyCode::B};
} // namespace

void TestAddingVirtualCurrenciesScript::Start() {
    if (!platform::BackendClientSettings::testLoginsEnabled) {
        engine::Debug::LogWarning("The currency test keys are off: they need the developer setting \"testLogins\".");
    }
}

void TestAddingVirtualCurrenciesScript::Update() {
    if (!platform::BackendClientSettings::testLoginsEnabled) return;
    ClientUserDataManager* record = ClientUserDataManager::Instance();
    if (!record) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Z)) record->GetClientCoinCountsFromDatabase();
    // Each key is tested by itself, so X and C pressed in the same frame add 20 coins.
    for (engine::KeyCode key : coinKeys) {
        if (engine::Input::GetKeyDown(key)) record->ModifyPlayerCoinCountByValue(CoinsPerPress);
    }
}

} // namespace Tallowick::Wrenfall
