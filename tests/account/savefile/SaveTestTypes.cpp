/*
 * Registers the test types with the engine under fixed names, which the save file then uses as its
 * type names. Registration runs when these constants are initialised, in the order written, so
 * Colour and Loot come before the chest that uses them. The SaveAttribute on a field is what marks
 * it for saving.
 */
#include "account/savefile/SaveTestTypes.hpp"

#include "engine/content/TypeBuilder.hpp"

namespace savefile_test {

namespace {
using Tallowick::Wrenfall::SaveAttribute;

// The names matter as well as the values: the file stores Blue as a text, and a stored name
// missing here cannot be loaded.
const auto colours = engine::RegisterEnum<Colour>(
    "SaveTestColour", {{"Red", Colour::Red}, {"Green", Colour::Green}, {"Blue", Colour::Blue}});

const auto loot = engine::Register<Loot>("SaveTestLoot").Field("gold", &Loot::gold).Field("item", &Loot::item);

// The fields owner, history and spot are annotated on purpose, to bring out the warnings for what
// the file cannot hold; notSaved is registered without the annotation to show that registering
// alone saves nothing.
const auto chest = engine::Register<SaveTestChest>("SaveTestChest")
                       .Field("coins", &SaveTestChest::coins, SaveAttribute)
                       .Field("weight", &SaveTestChest::weight, SaveAttribute)
                       .Field("precise", &SaveTestChest::precise, SaveAttribute)
                       .Field("opened", &SaveTestChest::opened, SaveAttribute)
                       .Field("label", &SaveTestChest::label, SaveAttribute)
                       .Field("big", &SaveTestChest::big, SaveAttribute)
                       .Field("small", &SaveTestChest::small, SaveAttribute)
                       .Field("tiny", &SaveTestChest::tiny, SaveAttribute)
                       .Field("shortValue", &SaveTestChest::shortValue, SaveAttribute)
                       .Field("unsignedShort", &SaveTestChest::unsignedShort, SaveAttribute)
                       .Field("unsignedValue", &SaveTestChest::unsignedValue, SaveAttribute)
                       .Field("letter", &SaveTestChest::letter, SaveAttribute)
                       .Field("colour", &SaveTestChest::colour, SaveAttribute)
                       .Field("loot", &SaveTestChest::loot, SaveAttribute)
                       .Field("owner", &SaveTestChest::owner, SaveAttribute)
                       .Field("history", &SaveTestChest::history, SaveAttribute)
                       .Field("spot", &SaveTestChest::spot, SaveAttribute)
                       .Field("notSaved", &SaveTestChest::notSaved);

const auto counter =
    engine::Register<SaveTestCounter>("SaveTestCounter").Field("count", &SaveTestCounter::count, SaveAttribute);
} // namespace

} // namespace savefile_test
