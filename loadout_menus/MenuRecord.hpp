#pragma once
// The player record the loadout menus read and write: the record store once
// the player's data has been read at sign-in. Without it (a menu scene run
// alone) the step that needs it logs and is skipped.

#include <string_view>

namespace Tallowick::Wrenfall {

class ClientUserDataManager;

class MenuRecord {
public:
    // Null, after one log line naming the skipped step, when no record has been read.
    static ClientUserDataManager* SignedIn(std::string_view step);
};

} // namespace Tallowick::Wrenfall
