#pragma once
// The menu's level selection: one entry object per level of the record
// store's level list; an entry counts as selected while its first child is
// active. Each one created takes Instance over.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class GameObject;
}

namespace Tallowick::Wrenfall {

class MainMenuUIManager : public engine::Behaviour {
public:
    static MainMenuUIManager* Instance();

    std::vector<engine::Ref<engine::GameObject>> levelSelectedGO;

    void Awake() override;

    // The selected level's scene name; empty (logged) when none is selected.
    std::string GetCurrentSelectedLevelName() const;

private:
    static inline engine::Ref<MainMenuUIManager> instance_;
};

} // namespace Tallowick::Wrenfall
