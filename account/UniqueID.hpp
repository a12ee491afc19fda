#pragma once
// The persistent identity of an object in the save file: its GUID as
// 36-character text (8-4-4-4-12 lower-case hexadecimal digits). When it
// starts, an id another live object already carries is replaced by a new one.

#include <string>

#include "engine/Behaviour.hpp"

namespace Tallowick::Wrenfall {

class UniqueID : public engine::Behaviour {
public:
    // Authored; a new GUID when left empty.
    std::string _uniqueID;

    const std::string& GetID() const { return _uniqueID; }
    void SetID(std::string existingID) { _uniqueID = std::move(existingID); }

    void Awake() override;
    void Start() override;

    // Gives this object a new GUID, with a warning, when another one's id is the same.
    void CheckIfUnique();
    // No other UniqueID on an active object of the loaded scenes has the same id text.
    static bool IsUnique(const UniqueID& uniqueID);
    // A random version-4 GUID in the 36-character form.
    static std::string GenerateID();
};

} // namespace Tallowick::Wrenfall
