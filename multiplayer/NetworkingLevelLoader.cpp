/*
 * Lets buttons open a scene by name. Awake publishes three operations under fixed names, and each
 * one loads the scene held in its matching field.
 */
#include "multiplayer/NetworkingLevelLoader.hpp"

#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
using N = NetworkingLevelLoader;
const auto registration = engine::Register<N>("NetworkingLevelLoader")
                              .Field("level1Name", &N::level1Name)
                              .Field("level2Name", &N::level2Name)
                              .Field("level3Name", &N::level3Name);
} // namespace

void NetworkingLevelLoader::Awake() {
    // The text is the key a button refers to, so renaming the method alone leaves it working,
    // while changing the text breaks buttons that use the old one.
    RegisterOperation("OnLoadLevel1ButtonPressed", [this] { OnLoadLevel1ButtonPressed(); });
    RegisterOperation("OnLoadLevel2ButtonPressed", [this] { OnLoadLevel2ButtonPressed(); });
    RegisterOperation("OnLoadLevel3ButtonPressed", [this] { OnLoadLevel3ButtonPressed(); });
}

// The name is read when the button is pressed, so a value set after Awake is still used.
void NetworkingLevelLoader::OnLoadLevel1ButtonPressed() { engine::SceneManager::LoadScene(level1Name); }
void NetworkingLevelLoader::OnLoadLevel2ButtonPressed() { engine::SceneManager::LoadScene(level2Name); }
void NetworkingLevelLoader::OnLoadLevel3ButtonPressed() { engine::SceneManager::LoadScene(level3Name); }

} // namespace Tallowick::Wrenfall
