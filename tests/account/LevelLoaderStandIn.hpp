#pragma once
// Stands in for the story-level loader in the account tests (the level flow
// builds the real one): the scene type the currency manager asks for and the
// level map the progress sync refreshes. One type for every test of the
// binary, so they can share the loader's registered name.

#include "account/ILevelMap.hpp"
#include "core/player/ISceneTypeSource.hpp"
#include "engine/Behaviour.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/content/TypeRegistry.hpp"

namespace account_test {

class LevelLoaderStandIn : public engine::Behaviour,
                           public Tallowick::Wrenfall::ISceneTypeSource,
                           public Tallowick::Wrenfall::ILevelMap {
public:
    Tallowick::Wrenfall::Enumerators::SceneType type = Tallowick::Wrenfall::Enumerators::SceneType::MENU;
    int refreshes = 0;

    Tallowick::Wrenfall::Enumerators::SceneType CurrentSceneType() const override { return type; }
    void RefreshLevelMap() override { ++refreshes; }
};

// Registers the stand-in under "LevelLoader"; false when the real loader is linked.
inline bool UseLevelLoaderStandIn() {
    static const bool standIn = [] {
        if (engine::TypeRegistry::Find("LevelLoader")) return false;
        engine::Register<LevelLoaderStandIn>("LevelLoader");
        return true;
    }();
    return standIn;
}

} // namespace account_test
