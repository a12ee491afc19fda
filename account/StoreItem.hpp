#pragma once
// One authored store entry (a data asset): its name, category, price in coins
// or gems, picture, and for a currency pack the coins and gems it grants.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/ScriptableObject.hpp"

namespace Tallowick::Wrenfall {

class StoreItem : public engine::ScriptableObject {
public:
    enum class Category {
        FaceClothing = 0,
        HeadClothing = 1,
        Costume = 2,
        GunMod = 3,
        GunTexture = 4,
        TwoHunFiftyCoins = 5,
        ThousandCoins = 6,
        TwoThousandFiveHunCoins = 7,
        FiveThousandFiveHunCoins = 8,
        ThirteenThousandCoins = 9,
        TwentySevenThousandCoins = 10,
        SixtyThousandCoins = 11,
        ThreeHunThousandCoins = 12,
    };

    std::int32_t itemID = 0;
    std::string itemName = "Item name here";
    Category itemCategory = Category::FaceClothing;
    std::int32_t itemPrice = 0;
    bool itemPriceIsInGems = false;
    bool productIsCurrency = false;
    // Sprite content path.
    std::string itemImage;
    std::int32_t productGemsValue = 0;
    std::int32_t productCoinsValue = 0;

    // The text a category is shown by; the pack sizes keep their leading blank
    // (" 13750"). Nothing for a member without one.
    static std::optional<std::string_view> Description(Category category);
    // The member's own name; nothing for a value outside the enumeration.
    static std::optional<std::string> MemberName(Category category);
};

} // namespace Tallowick::Wrenfall
