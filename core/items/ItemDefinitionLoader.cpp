/*
 * Turns JSON item definitions into UtilityItem and CostumeItem objects. LoadFile parses a file and
 * passes the document to FromJson, which picks the class, fills the fields through the small typed
 * readers below and runs OnValidate last. The readers throw std::invalid_argument on a value of
 * the wrong type, and FromJson's catch turns that into a log line and a null result. Register
 * hands the loaders to Resources, so it has to run before items are loaded; ItemManager sees to
 * that.
 */
#include "core/items/ItemDefinitionLoader.hpp"

#include <fstream>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/items/CostumeItem.hpp"
#include "core/items/UtilityItem.hpp"
#include "engine/Debug.hpp"
#include "engine/resources/Resources.hpp"

namespace Tallowick::Wrenfall {

namespace {

// Missing and null both read as empty text, so optional fields need no check by the caller. The
// key goes into the message because FromJson's log line shows nothing else that tells which field
// was wrong.
std::string Text(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return {};
    }
    if (!found->is_string()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be text");
    }
    return found->get<std::string>();
}

// Unlike in Text, only a missing key gives the fallback: an explicit null is not an integer and
// throws, as does 2.0, which the JSON library holds as a float.
std::int32_t Integer(const nlohmann::json& object, const char* key, std::int32_t fallback) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_number_integer()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be an integer");
    }
    // Reading 64 bits first lets the range test see the real number: 2147483648 is one above the
    // 32-bit maximum and is rejected here, where a direct 32-bit read would turn it into a
    // negative value.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw std::invalid_argument(std::string("\"") + key + "\" is out of range");
    }
    return static_cast<std::int32_t>(value);
}

bool Flag(const nlohmann::json& object, const char* key, bool fallback) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_boolean()) {
        throw std::invalid_argument(std::string("\"") + key + "\" must be true or false");
    }
    return found->get<bool>();
}

// Accepts the enumerator's name or its number, so "GADGET" and 2 give the same kind. Without the
// key the kind is WEAPON_MELEE.
ItemType Kind(const nlohmann::json& object) {
    const auto found = object.find("itemType");
    if (found == object.end()) {
        return ItemType::WEAPON_MELEE;
    }
    if (found->is_string()) {
        if (auto type = ItemTypeFromName(found->get<std::string>())) {
            return *type;
        }
    } else if (found->is_number_integer()) {
        const auto value = found->get<std::int64_t>();
        // VEHICLE is the upper bound because it is the last enumerator: 16 passes and 17 falls
        // through to the throw. A kind added after it would need this bound moved.
        if (value >= 0 && value <= static_cast<std::int64_t>(ItemType::VEHICLE)) {
            return static_cast<ItemType>(value);
        }
    }
    throw std::invalid_argument("\"itemType\" is not an item kind");
}

// A missing or null key gives null without a log line, since an item need not have a set. A value
// that is neither text nor an object throws, which makes FromJson drop the whole item.
std::shared_ptr<CostumeSet> ReadCostumeSet(const nlohmann::json& object, const std::string& itemName) {
    const auto found = object.find("costumeSet");
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    if (found->is_string()) {
        // A shared set, a data asset named by its content path.
        const auto path = found->get<std::string>();
        auto shared = engine::Resources::Load<CostumeSet>(path);
        // An unresolved path is logged but does not throw, so the item still loads, with a null
        // costumeSet.
        if (!shared) {
            engine::Debug::LogError("Item definition \"" + itemName + "\": no costume set \"" + path + "\".");
        }
        return shared;
    }
    if (!found->is_object()) {
        throw std::invalid_argument("\"costumeSet\" must be an object or a content path");
    }
    const auto& set = *found;
    auto costumeSet = std::make_shared<CostumeSet>();
    // The item's name stands in only when the key is absent; a "name" of null goes through Text
    // and gives an empty name.
    costumeSet->name = set.contains("name") ? Text(set, "name") : itemName;
    costumeSet->isFullSet = Flag(set, "isFullSet", false);
    costumeSet->materialForBody = Text(set, "materialForBody");
    costumeSet->pieceForRightHand = Text(set, "pieceForRightHand");
    costumeSet->pieceForRightShoulder = Text(set, "pieceForRightShoulder");
    costumeSet->pieceForBack = Text(set, "pieceForBack");
    costumeSet->pieceForHead = Text(set, "pieceForHead");
    costumeSet->pieceForFace = Text(set, "pieceForFace");
    costumeSet->pieceForLeftHand = Text(set, "pieceForLeftHand");
    costumeSet->pieceForLeftShoulder = Text(set, "pieceForLeftShoulder");
    costumeSet->pieceForLeftFoot = Text(set, "pieceForLeftFoot");
    costumeSet->pieceForRightFoot = Text(set, "pieceForRightFoot");
    costumeSet->materialForFeet = Text(set, "materialForFeet");
    costumeSet->pieceForTube = Text(set, "pieceForTube");
    costumeSet->materialForTube = Text(set, "materialForTube");
    costumeSet->pieceForBody = Text(set, "pieceForBody");
    return costumeSet;
}

} // namespace

std::shared_ptr<InventoryItem> ItemDefinitionLoader::FromJson(const nlohmann::json& definition,
                                                              const std::string& name) {
    try {
        if (!definition.is_object()) {
            throw std::invalid_argument("the definition is not an object");
        }
        const std::string itemClass = Text(definition, "asset");
        std::shared_ptr<InventoryItem> item;
        if (itemClass == "UtilityItem") {
            item = std::make_shared<UtilityItem>();
        } else if (itemClass == "CostumeItem") {
            item = std::make_shared<CostumeItem>();
        } else {
            throw std::invalid_argument("\"asset\" must be \"UtilityItem\" or \"CostumeItem\"");
        }
        const auto fieldsFound = definition.find("fields");
        if (fieldsFound == definition.end() || !fieldsFound->is_object()) {
            throw std::invalid_argument("\"fields\" is missing");
        }
        const auto& fields = *fieldsFound;
        // Checked by hand because Integer would answer a missing key with its fallback, giving the
        // item ID 0, which the loadout text uses for an empty slot.
        if (!fields.contains("ID")) {
            throw std::invalid_argument("\"ID\" is missing");
        }
        item->name = name;
        item->ID = Integer(fields, "ID", 0);
        // Guarded so that a definition without the key keeps the displayName the item was
        // constructed with; Text alone would overwrite it with an empty string.
        if (fields.contains("displayName")) {
            item->displayName = Text(fields, "displayName");
        }
        item->itemType = Kind(fields);
        item->prefab = Text(fields, "prefab");
        item->costumeSet = ReadCostumeSet(fields, name);
        item->iconSprite = Text(fields, "iconSprite");
        item->previewImageSprite = Text(fields, "previewImageSprite");
        item->inventoryPreviewImage = Text(fields, "inventoryPreviewImage");
        item->weight = Integer(fields, "weight", 0);
        item->value = Integer(fields, "value", 0);
        item->tier = Integer(fields, "tier", 1);
        item->SetIsPurchasable(Flag(fields, "IsPurchasable", false));
        // Comes after the last field is set, so that it sees the complete item.
        item->OnValidate();
        return item;
    } catch (const std::exception& error) {
        engine::Debug::LogError("Item definition \"" + name + "\" skipped: " + error.what());
        return nullptr;
    }
}

std::shared_ptr<engine::Asset> ItemDefinitionLoader::LoadFile(const std::filesystem::path& file) {
    const auto name = file.stem().string();
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        engine::Debug::LogError("Item definition \"" + name + "\" skipped: cannot read " + file.string());
        return nullptr;
    }
    // The false argument turns off parse exceptions, which matters because this call is outside
    // FromJson's try block; bad input comes back as a discarded value instead.
    const auto definition = nlohmann::json::parse(input, nullptr, false);
    if (definition.is_discarded()) {
        engine::Debug::LogError("Item definition \"" + name + "\" skipped: not valid JSON (" + file.string() + ")");
        return nullptr;
    }
    return FromJson(definition, name);
}

void ItemDefinitionLoader::Register() {
    engine::Resources::RegisterLoader<InventoryItem>({".json"}, &ItemDefinitionLoader::LoadFile);
    // An item asked for by its class (a content field of type UtilityItem, say) is the
    // very definition the item table holds: load it as an InventoryItem, which shares the cache.
    const auto asItem = [](const std::filesystem::path& file) -> std::shared_ptr<engine::Asset> {
        return engine::Resources::LoadFile(file.parent_path(), file, typeid(InventoryItem),
                                           &engine::Resources::IsA<InventoryItem>, "ItemDefinitionLoader");
    };
    engine::Resources::RegisterLoader<UtilityItem>({".json"}, asItem);
    engine::Resources::RegisterLoader<CostumeItem>({".json"}, asItem);
}

} // namespace Tallowick::Wrenfall
