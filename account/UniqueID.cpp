/*
 * Gives an object its save identity in two steps: Awake fills an empty ID, then Start compares it
 * with those of the other live objects.
 */
#include "account/UniqueID.hpp"

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "platform/crypto/Guid.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<UniqueID>("UniqueID").Field("_uniqueID", &UniqueID::_uniqueID);
}

void UniqueID::Awake() {
    if (_uniqueID.empty()) _uniqueID = GenerateID();
}

void UniqueID::Start() { CheckIfUnique(); }

void UniqueID::CheckIfUnique() {
    if (IsUnique(*this)) return;
    engine::Debug::LogWarning(gameObject->name +
                              " has a repeat ID, so this object won't be saved/loaded correctly as it will generate a "
                              "new ID");
    // Of two live objects with the same ID, the first to start gets a new one; the other then
    // finds no clash and keeps its own.
    _uniqueID = GenerateID();
}

bool UniqueID::IsUnique(const UniqueID& uniqueID) {
    for (const UniqueID* other : engine::Object::FindObjectsOfType<UniqueID>()) {
        // The search can return the object itself, which would otherwise count as its own repeat.
        if (other != &uniqueID && other->_uniqueID == uniqueID._uniqueID) return false;
    }
    return true;
}

std::string UniqueID::GenerateID() { return platform::Guid::NewV4().ToString(); }

} // namespace Tallowick::Wrenfall
