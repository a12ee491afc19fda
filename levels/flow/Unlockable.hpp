#pragma once
// Something the player unlocks by playing: a story level or a challenge.

#include <string>

namespace Tallowick::Wrenfall {

class Unlockable {
public:
    Unlockable(int ID, std::string name);
    virtual ~Unlockable() = default;

    int GetID() const { return _id; }
    const std::string& GetName() const { return _name; }
    bool GetUnlocked() const { return _unlocked; }
    void SetUnlocked(bool unlocked) { _unlocked = unlocked; }

protected:
    void SetID(int id) { _id = id; }

private:
    int _id;
    std::string _name;
    bool _unlocked = false;
};

} // namespace Tallowick::Wrenfall
