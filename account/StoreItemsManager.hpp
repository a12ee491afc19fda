#pragma once
// The store panel: its ordered entries (a button addresses one by its index),
// the selected entry and the coin and gem labels. The labels show the player
// record's confirmed balances and follow them as the backend's answers arrive;
// without a signed-in record they keep their texts.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "account/StoreItem.hpp"
#include "core/common/Singleton.hpp"
#include "engine/Ref.hpp"
#include "engine/ui/Text.hpp"

namespace Tallowick::Wrenfall {

class StoreItemsManager : public Singleton<StoreItemsManager> {
public:
    engine::Ref<engine::Text> coinTxt;
    engine::Ref<engine::Text> gemTxt;
    std::vector<std::shared_ptr<StoreItem>> items;
    // Index into `items`; -1 is nothing selected.
    std::int32_t _selectedItemID = 0;

    std::int32_t GetSelectedItemID() const { return _selectedItemID; }
    void SetSelectedItemID(std::int32_t id) { _selectedItemID = id; }

    // The entry at the index; null, with a log line, when there is none.
    const StoreItem* ItemAt(std::int32_t index) const;

    // Replaces the base's registration: the one panel is found through Instance().
    void Awake() override;
    void Update() override;

    // The labels from the record's confirmed balances.
    void UpdateCurrencyUI();
    void ResetSelectedItemID();

private:
    std::optional<std::pair<std::int32_t, std::int32_t>> shownBalances_;
};

} // namespace Tallowick::Wrenfall
