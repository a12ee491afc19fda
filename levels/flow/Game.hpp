#pragma once
// A coin wallet that survives scene loads, with the labels that show it.

#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Ref.hpp"

namespace engine {
class Text;
}

namespace Tallowick::Wrenfall {

class Game : public engine::Behaviour {
public:
    Game() = default;
    Game(std::string v1, int v2, std::string v3, std::string v4);

    // The first wallet made; later ones destroy themselves.
    static Game* Instance();

    std::vector<engine::Ref<engine::Text>> allCoinsUIText;
    int Coins = 0;
    std::string v1;
    int v2 = 0;
    std::string v3;
    std::string v4;

    void Awake() override;
    void Start() override;

    void UseCoins(int amount);
    bool HasEnoughCoins(int amount) const;
    void UpdateAllCoinsUIText();

private:
    static inline engine::Ref<Game> instance_;
};

} // namespace Tallowick::Wrenfall
