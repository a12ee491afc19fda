#pragma once
// The save annotation of the save file kit: a field registered with this mark
//   engine::Register<Chest>("Chest").Field("opened", &Chest::opened, SaveAttribute);
// is saved to "save.dat" by SaveManager for objects that carry a UniqueID.
// It is the field registry's own mark, so content loading and saving share one table.

#include "engine/content/TypeRegistry.hpp"

namespace Tallowick::Wrenfall {

inline constexpr engine::SavedFlag SaveAttribute = engine::Saved;

} // namespace Tallowick::Wrenfall
