/*
 * Builds costume test data without shipped content: it writes piece templates and materials as
 * JSON into a temporary folder, and assembles a character from code. SetUp points the engine's
 * content path at that folder, so the paths returned by WritePiece and WriteMaterial can be loaded
 * like ordinary content. Each written piece carries a PieceProbe, which logs its creation and
 * destruction to a list shared by all probes. MakeCharacter stores the parts it makes in the
 * fixture, and Worn and Children list what hangs on a socket.
 */
#include "CostumeFixture.hpp"

#include <fstream>
#include <random>

#include "core/items/BuiltInCostume.hpp"
#include "core/items/Socket.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall::testing {

namespace fs = std::filesystem;

namespace {
// Runs at program start and makes the type name and its label field known to the engine, so that
// templates written by WritePiece can name them.
const auto probeRegistration = engine::Register<PieceProbe>("PieceProbe").Field("label", &PieceProbe::label);

void WriteJson(const fs::path& file, const nlohmann::json& document) {
    // Creates the templates or materials folder on first use. The stream is a temporary, so the
    // file is closed by the end of the next statement and can be loaded straight away.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << document.dump(2);
}
} // namespace

void PieceProbe::Awake() { events.push_back("+" + label); }
void PieceProbe::OnDestroy() { events.push_back("-" + label); }

void CostumeFixture::SetUp() {
    support::WorldFixture::SetUp();
    // The list is static and would otherwise still hold the events of the previous test.
    PieceProbe::events.clear();
    // The random number keeps runs that happen at the same time out of each other's folders.
    root = fs::temp_directory_path() / ("wrenfall_costumes_" + std::to_string(std::random_device{}()));
    fs::create_directories(root);
    engine::DataFolder::SetContentPath(root);
}

// The order matters: the world goes first, while its content is still in place, then the content
// path and unused assets are let go, and the folder is deleted last.
void CostumeFixture::TearDown() {
    support::WorldFixture::TearDown();
    engine::DataFolder::Reset();
    engine::Resources::UnloadUnusedAssets();
    fs::remove_all(root);
}

std::string CostumeFixture::WritePiece(const std::string& name, const PieceOptions& options) {
    nlohmann::json piece = {{"isRigid", options.isRigid}, {"isSpecialPiece", options.isSpecialPiece}};
    // The default offset is null and adds nothing. An object is merged in, and a key it shares
    // with the two flags above replaces their value.
    if (options.offset.is_object()) {
        piece.update(options.offset);
    }
    nlohmann::json components = nlohmann::json::array();
    components.push_back({{"type", options.isRigid ? "MeshRenderer" : "SkinnedMeshRenderer"}});
    components.push_back({{"type", "CostumePiece"}, {"fields", piece}});
    components.push_back({{"type", "PieceProbe"}, {"fields", {{"label", name}}}});
    nlohmann::json object = {{"name", name}, {"components", components}};
    if (options.withChildRenderer) {
        // The explicit array call matters because nlohmann turns a braced list of pairs that start
        // with a string into an object; children has to be a list, even with one entry.
        object["children"] = nlohmann::json::array({{{"name", "Trim"}, {"components", {{{"type", "MeshRenderer"}}}}}});
    }
    WriteJson(root / "templates" / (name + ".json"), {{"template", object}});
    return "templates/" + name;
}

std::string CostumeFixture::WriteMaterial(const std::string& name, const engine::Color& colour) {
    WriteJson(root / "materials" / (name + ".json"),
              {{"asset", "Material"},
               {"fields", {{"colors", {{{"name", "_Color"}, {"value", {colour.r, colour.g, colour.b, colour.a}}}}}}}});
    return "materials/" + name;
}

// Each call overwrites the fixture's pointers to the character, skin, tube, hair and weapon set. A
// test with several characters must keep the returned pointer of the earlier ones.
SocketableCharacter* CostumeFixture::MakeCharacter(const std::string& name) {
    // Built inactive so every field is set before the parts register on activation.
    auto* model = Create(name);
    model->SetActive(false);
    character = model->AddComponent<SocketableCharacter>();
    const auto child = [](engine::GameObject* parent, const std::string& childName) {
        auto* object = engine::GameObject::Create(childName);
        object->transform->SetParent(parent->transform, false);
        return object;
    };
    // The sockets sit two levels below the model, so the character has to find them deeper than
    // its direct children.
    auto* spine = child(model, "Spine");
    for (int type = 1; type <= 11; ++type) {
        auto* joint = child(spine, "Joint" + std::to_string(type));
        joint->AddComponent<Socket>()->socketType = static_cast<Socket::Type>(type);
    }
    const auto part = [&](const std::string& partName, BuiltInCostume::Type type) {
        auto* object = child(model, partName);
        object->AddComponent<BuiltInCostume>()->builtinType = type;
        return object;
    };
    auto* body = part("Body", BuiltInCostume::Type::SKIN_RENDERER);
    skin = body->AddComponent<engine::MeshRenderer>();
    skin->SetSharedMaterial(defaultSkin);
    auto* tubeObject = part("Tube", BuiltInCostume::Type::TUBE_RENDERER);
    tube = tubeObject->AddComponent<engine::MeshRenderer>();
    tube->SetSharedMaterial(defaultTube);
    character->defaultTubeMaterial = defaultTube;
    hair = part("Hair", BuiltInCostume::Type::HAIR_STYLE);
    weaponSet = part("WeaponSet", BuiltInCostume::Type::WEAPON_SET);
    model->SetActive(true);
    return character;
}

// A destroyed object can remain in the child list for a while, so those waiting for destruction
// are left out here.
std::vector<std::string> CostumeFixture::Worn(const engine::Transform* socket) {
    std::vector<std::string> names;
    for (const engine::Transform* child : socket->Children()) {
        if (!child->gameObject->IsDestroyPending()) {
            names.push_back(child->gameObject->name);
        }
    }
    return names;
}

// Keeps the pieces that wait for destruction, so comparing it with Worn shows what has been
// replaced but not yet removed.
std::vector<std::string> CostumeFixture::Children(const engine::Transform* socket) {
    std::vector<std::string> names;
    for (const engine::Transform* child : socket->Children()) {
        names.push_back(child->gameObject->name);
    }
    return names;
}

} // namespace Tallowick::Wrenfall::testing
