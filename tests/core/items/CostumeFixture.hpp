#pragma once
// A character model built in code (eleven sockets, skin, tube, hair and a
// built-in weapon set) and piece templates written to a temporary content
// folder. Pieces carry a PieceProbe that records when they are made and gone.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/items/CostumeSet.hpp"
#include "core/items/SocketableCharacter.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "support/WorldFixture.hpp"

namespace Tallowick::Wrenfall::testing {

// Records "+label" when a piece is made and "-label" when it is destroyed.
class PieceProbe : public engine::Behaviour {
public:
    std::string label;
    static inline std::vector<std::string> events;

    void Awake() override;
    void OnDestroy() override;
};

class CostumeFixture : public support::WorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    struct PieceOptions {
        bool isRigid = true;
        bool isSpecialPiece = false;
        nlohmann::json offset = nullptr;  // CostumePiece offset fields, if any
        bool withChildRenderer = false;
    };
    // Writes templates/<name>.json; returns its content path.
    std::string WritePiece(const std::string& name, const PieceOptions& options);
    std::string WritePiece(const std::string& name) { return WritePiece(name, PieceOptions{}); }
    // Writes materials/<name>.json with a main colour; returns its content path.
    std::string WriteMaterial(const std::string& name, const engine::Color& colour);

    // A fresh character; `name` tells several apart.
    SocketableCharacter* MakeCharacter(const std::string& name = "Character");
    static std::shared_ptr<CostumeSet> Set(bool isFullSet = false) {
        auto set = std::make_shared<CostumeSet>();
        set->isFullSet = isFullSet;
        return set;
    }
    // The live pieces' names on a socket (children not being destroyed).
    static std::vector<std::string> Worn(const engine::Transform* socket);
    static std::vector<std::string> Children(const engine::Transform* socket);

    std::filesystem::path root;
    std::shared_ptr<engine::Material> defaultSkin = std::make_shared<engine::Material>("Skin");
    std::shared_ptr<engine::Material> defaultTube = std::make_shared<engine::Material>("Tube");
    // The last character made.
    SocketableCharacter* character = nullptr;
    engine::MeshRenderer* skin = nullptr;
    engine::MeshRenderer* tube = nullptr;
    engine::GameObject* hair = nullptr;
    engine::GameObject* weaponSet = nullptr;
};

} // namespace Tallowick::Wrenfall::testing
