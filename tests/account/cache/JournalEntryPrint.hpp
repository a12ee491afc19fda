#pragma once
// Journal entries in test failure messages.

#include <ostream>

#include "account/CacheManager.hpp"

namespace Tallowick::Wrenfall {
inline void PrintTo(const CacheManager::JournalEntry& e, std::ostream* os) {
    *os << "{" << e.id << " " << e.key << "=" << e.value << " " << e.currency << " " << e.amount << "}";
}
} // namespace Tallowick::Wrenfall
