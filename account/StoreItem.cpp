/*
 * Registers the store entry type and its categories with the content system and turns a category
 * into text. Two tables serve this: the registered names, which MemberName searches by number, and
 * the display texts, which Description searches by member. Both lookups return nothing on a miss,
 * so the caller chooses the fallback.
 */
#include "account/StoreItem.hpp"

#include <array>
#include <typeindex>
#include <utility>

#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {

using Category = StoreItem::Category;

// The variable exists only so that its initialiser registers the names at start-up. MemberName
// reads this same table, so a new category left out here has no name to show.
const bool categories = engine::RegisterEnum<Category>({
    {"FaceClothing", Category::FaceClothing},
    {"HeadClothing", Category::HeadClothing},
    {"Costume", Category::Costume},
    {"GunMod", Category::GunMod},
    {"GunTexture", Category::GunTexture},
    {"TwoHunFiftyCoins", Category::TwoHunFiftyCoins},
    {"ThousandCoins", Category::ThousandCoins},
    {"TwoThousandFiveHunCoins", Category::TwoThousandFiveHunCoins},
    {"FiveThousandFiveHunCoins", Category::FiveThousandFiveHunCoins},
    {"ThirteenThousandCoins", Category::ThirteenThousandCoins},
    {"TwentySevenThousandCoins", Category::TwentySevenThousandCoins},
    {"SixtyThousandCoins", Category::SixtyThousandCoins},
    {"ThreeHunThousandCoins", Category::ThreeHunThousandCoins},
});

// The quoted keys are separate from the C++ members: renaming a member leaves its key, and the
// content that uses it, as they are.
const auto registration = engine::Register<StoreItem>("StoreItem")
                              .Field("itemID", &StoreItem::itemID)
                              .Field("itemName", &StoreItem::itemName)
                              .Field("itemCategory", &StoreItem::itemCategory)
                              .Field("itemPrice", &StoreItem::itemPrice)
                              .Field("itemPriceIsInGems", &StoreItem::itemPriceIsInGems)
                              .Field("productIsCurrency", &StoreItem::productIsCurrency)
                              .Field("itemImage", &StoreItem::itemImage)
                              .Field("productGemsValue", &StoreItem::productGemsValue)
                              .Field("productCoinsValue", &StoreItem::productCoinsValue);

// The pack sizes' labels: 13750 and 27500 are what those packs hold.
constexpr std::array<std::pair<Category, std::string_view>, 13> descriptions = {{
    {Category::FaceClothing, "Face Clothing"},
    {Category::HeadClothing, "Head Clothing"},
    {Category::Costume, "Costume"},
    {Category::GunMod, "Gun Mod"},
    {Category::GunTexture, "Gun Texture"},
    {Category::TwoHunFiftyCoins, " 250"},
    {Category::ThousandCoins, " 1000"},
    {Category::TwoThousandFiveHunCoins, " 2500"},
    {Category::FiveThousandFiveHunCoins, " 5500"},
    {Category::ThirteenThousandCoins, " 13750"},
    {Category::TwentySevenThousandCoins, " 27500"},
    {Category::SixtyThousandCoins, " 60000"},
    {Category::ThreeHunThousandCoins, " 300000"},
}};

} // namespace

// The texts are literals, so the returned view stays valid for the whole run. The table's size is
// written out as 13; a new row does not compile until that number is raised.
std::optional<std::string_view> StoreItem::Description(Category category) {
    for (const auto& [member, text] : descriptions) {
        if (member == category) return text;
    }
    return std::nullopt;
}

std::optional<std::string> StoreItem::MemberName(Category category) {
    // The pointer is null when no names are registered for the enumeration, which then gives the
    // same empty result as an unknown number.
    if (const auto* names = engine::TypeRegistry::EnumNames(std::type_index(typeid(Category)))) {
        for (const auto& [name, value] : *names) {
            // Compared as numbers, so a value cast from outside the enumeration, such as 13,
            // simply matches nothing.
            if (value == static_cast<int>(category)) return name;
        }
    }
    return std::nullopt;
}

} // namespace Tallowick::Wrenfall
