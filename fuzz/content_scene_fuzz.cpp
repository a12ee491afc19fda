// Scene content as the loader meets it: any bytes as a scene file, built into
// a world with a component that has a field of every kind. Bad content must
// end in log lines, never a crash.

#include "fuzz/FuzzScratchFolder.hpp"
#include "engine/Behaviour.hpp"
#include "engine/Debug.hpp"
#include "engine/Scene.hpp"
#include "engine/World.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/prefs/DataFolder.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Covers enum fields: the registration below pairs each value with the text name it goes by.
enum class Mood { Calm, Angry };

// Used only as an element of Creature::legs, so it puts an object reference inside a struct inside
// a list.
struct Leg {
    float length = 1.0f;
    engine::Ref<engine::GameObject> foot;
};

class Creature : public engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    unsigned char small = 0;
    float speed = 0.0f;
    std::string label;
    Mood mood = Mood::Calm;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Quaternion rotation;
    engine::Color tint;
    engine::LayerMask mask;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Creature> friendly;
    std::shared_ptr<engine::ObjectTemplate> spawn;
    std::vector<Leg> legs;
    // A list whose elements are lists themselves, so rows may have different lengths or be empty.
    std::vector<std::vector<int>> grid;
};

// Constants in one file are initialised from top to bottom, so Mood and Leg are already registered
// when Creature names fields of those types.
const auto moods = engine::RegisterEnum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
const auto leg = engine::Register<Leg>("Leg").Field("length", &Leg::length).Field("foot", &Leg::foot);
const auto creature = engine::Register<Creature>("Creature")
                          .Field("flag", &Creature::flag)
                          .Field("count", &Creature::count)
                          .Field("small", &Creature::small)
                          .Field("speed", &Creature::speed)
                          .Field("label", &Creature::label)
                          .Field("mood", &Creature::mood)
                          .Field("v2", &Creature::v2)
                          .Field("v3", &Creature::v3)
                          .Field("rotation", &Creature::rotation)
                          .Field("tint", &Creature::tint)
                          .Field("mask", &Creature::mask)
                          .Field("target", &Creature::target)
                          .Field("friendly", &Creature::friendly)
                          .Field("spawn", &Creature::spawn)
                          .Field("legs", &Creature::legs)
                          .Field("grid", &Creature::grid);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer calls this function many times in one process; the initialiser of a static local
    // runs only on the first call.
    static const bool once = [] {
        engine::Debug::SetEchoToStderr(false);
        // An empty content folder: template paths in the input find nothing.
        engine::DataFolder::SetContentPath(FuzzScratchFolder());
        return true;
    }();
    (void)once;
    // With false for exceptions, malformed text yields a discarded value instead of a throw, and
    // the input ends at the next line.
    auto document = engine::ContentJson::parse(data, data + size, nullptr, false);
    if (document.is_discarded()) return 0;
    // Local to the call, so each input starts from a new world and nothing built from one carries
    // over to the next.
    engine::World world;
    engine::Scene* scene = world.CreateScene("Fuzz");
    engine::ContentLoader::BuildScene(world, *scene, document, "fuzz input");
    world.Tick(0.02f);
    return 0;
}
