#pragma once
// The persistent match scene loader: "MultiGame" over the lobby, the map the
// server names beside it, and on the way back every loaded scene but the main
// menu "FinalMainMenu" unloaded (the menu loaded first when the match had
// closed it). The connection owner makes one at start when none exists; it
// survives scene loads.

#include <functional>
#include <string>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"

namespace engine {
class AsyncOperation;
}

namespace Tallowick::Wrenfall {

class ClientLevelLoader : public engine::Behaviour {
public:
    static constexpr const char* MatchSceneName = "MultiGame";
    static constexpr const char* MainMenuName = "FinalMainMenu";
    static constexpr const char* LogColour = "006e6e";

    // The loader made last; null once it is destroyed.
    static ClientLevelLoader* Instance();

    // "MultiGame" additively, built at once.
    void LoadGameAssets();
    // The scene additively over later frames; `onLoaded` runs when the load is done (failed too).
    void LoadMap(const std::string& sceneName, std::function<void(engine::AsyncOperation&)> onLoaded = {});
    // Unloads every loaded scene but "FinalMainMenu" (loaded when missing), switches to the menu music
    // and shows the menu camera.
    void LoadMainMenu();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadMapRoutine(std::string sceneName, std::function<void(engine::AsyncOperation&)> onLoaded);
    engine::Routine UnloadRoutine(std::string sceneName);
};

} // namespace Tallowick::Wrenfall
