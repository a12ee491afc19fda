/*
 * Registers its one operation in the constructor, so it can be called before Start has run; Start
 * only looks up the object tagged "Sound", and the load does not depend on it.
 */
#include "levels/flow/GameSart.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<GameSart>("GameSart").Field("loadLevel", &GameSart::loadLevel);
} // namespace

GameSart::GameSart() {
    RegisterOperation("LoadLevel", [this] { LoadLevel(); });
}

void GameSart::Start() { soundManager = engine::GameObject::FindWithTag("Sound"); }

void GameSart::LoadLevel() { engine::SceneManager::LoadScene(loadLevel, engine::LoadSceneMode::Additive); }

} // namespace Tallowick::Wrenfall
