/*
 * Keeps one coin count across scene loads and writes it into a list of text labels. Awake settles
 * which object stays, and Start fills the labels once. After that, a change to Coins shows only
 * when UpdateAllCoinsUIText runs again.
 */
#include "levels/flow/Game.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/Object.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<Game>("Game")
                              .Field("allCoinsUIText", &Game::allCoinsUIText)
                              .Field("Coins", &Game::Coins)
                              .Field("v1", &Game::v1)
                              .Field("v2", &Game::v2)
                              .Field("v3", &Game::v3)
                              .Field("v4", &Game::v4);
} // namespace

Game::Game(std::string v1Value, int v2Value, std::string v3Value, std::string v4Value)
    : v1(std::move(v1Value)), v2(v2Value), v3(std::move(v3Value)), v4(std::move(v4Value)) {}

Game* Game::Instance() { return instance_.Get(); }

void Game::Awake() {
    if (instance_ && instance_.Get() != this) {
        engine::Object::Destroy(gameObject);
        return;
    }
    instance_ = this;
    engine::Object::DontDestroyOnLoad(gameObject);
}

void Game::Start() { UpdateAllCoinsUIText(); }

// Subtracts without testing the balance, so HasEnoughCoins has to be asked first: with Coins at
// 30, UseCoins(50) leaves -20.
void Game::UseCoins(int amount) { Coins -= amount; }

bool Game::HasEnoughCoins(int amount) const { return Coins >= amount; }

void Game::UpdateAllCoinsUIText() {
    for (auto& label : allCoinsUIText)
        if (label) label->SetText(std::to_string(Coins));
}

} // namespace Tallowick::Wrenfall
