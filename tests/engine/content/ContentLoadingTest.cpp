/*
 * Writes JSON templates into the temporary content folder, instantiates them and compares the
 * resulting objects with the JSON. A probe component, registered field by field, carries one field
 * of each kind the tests need: numbers, enum, colour, mask, object and component references, a
 * template path and lists. Its hooks append to a shared event list, which shows when Awake and
 * OnEnable run relative to reference resolution. The same registration table then serves cloning
 * of live objects, overrides on placed templates and writing fields back to JSON. A separate test
 * at the end feeds the field codec whole numbers at the edges of their range.
 */
#include "ContentFixture.hpp"

#include "engine/Behaviour.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Ref;

// The jump to 7 makes a mix-up between list position and value visible: Boss is the third
// registered name, so an index would give 2.
enum class ProbeKind { Walker = 0, Flyer = 1, Boss = 7 };

struct Waypoint {
    std::string label;
    engine::Vector2 point;
    Ref<GameObject> marker;
};

// Filled by the probe's hooks and shared by all tests here, so SetUp empties it, and a test that
// instantiates twice must clear it again before checking the second round.
std::vector<std::string> events;

class ProbeBase : public engine::Behaviour {
public:
    int health = 10;
};

// Registered with ProbeBase as its base, so "health" can be given in the same "fields" object as
// the probe's own fields. The initial values double as expected results wherever content leaves a
// field out or gives a bad value.
class Probe : public ProbeBase {
public:
    float speed = 1.5f;
    std::string label = "default";
    bool armed = false;
    ProbeKind kind = ProbeKind::Walker;
    engine::Vector3 offset{1, 2, 3};
    engine::Color tint = engine::Color::white;
    engine::LayerMask mask;
    Ref<GameObject> target;
    Ref<Probe> buddy;
    std::shared_ptr<engine::ObjectTemplate> spawn;
    std::vector<int> numbers;
    std::vector<Waypoint> path;

    // Records whether the reference was already resolved when Awake ran; looking at target after
    // Instantiate could not tell the order.
    bool targetSetAtAwake = false;

    void Awake() override {
        targetSetAtAwake = static_cast<bool>(target);
        events.push_back("Awake " + gameObject->name);
    }
    void OnEnable() override { events.push_back("OnEnable " + gameObject->name); }
};

// Deliberately has no Register call, so cloning has a component type without a field table to deal
// with.
class Unregistered : public engine::Behaviour {};

// These constants register the types as a side effect of static initialisation, before any test
// body runs. Within one source file that happens in the order written, so the enum, Waypoint and
// ProbeBase are in place when Probe, which uses all three, is registered.
const auto probeKinds = engine::RegisterEnum<ProbeKind>(
    {{"Walker", ProbeKind::Walker}, {"Flyer", ProbeKind::Flyer}, {"Boss", ProbeKind::Boss}});
const auto waypoint = engine::Register<Waypoint>("ContentTestWaypoint")
                          .Field("label", &Waypoint::label)
                          .Field("point", &Waypoint::point)
                          .Field("marker", &Waypoint::marker);
const auto probeBase = engine::Register<ProbeBase>("ContentTestProbeBase").Field("health", &ProbeBase::health);
// Only "numbers" carries the Saved flag, which is what separates the two WriteFields results in
// the saving test.
const auto probe = engine::Register<Probe>("ContentTestProbe")
                       .Base<ProbeBase>()
                       .Field("speed", &Probe::speed)
                       .Field("label", &Probe::label)
                       .Field("armed", &Probe::armed)
                       .Field("kind", &Probe::kind)
                       .Field("offset", &Probe::offset)
                       .Field("tint", &Probe::tint)
                       .Field("mask", &Probe::mask)
                       .Field("target", &Probe::target)
                       .Field("buddy", &Probe::buddy)
                       .Field("spawn", &Probe::spawn)
                       .Field("numbers", &Probe::numbers, engine::Saved)
                       .Field("path", &Probe::path);

// An id can sit on an object ("eye") or on a component ("brain"). The same "eye" fills both
// target, a GameObject reference, and buddy, a Probe reference, so the field's type decides what
// the id resolves to. Root and child point at each other, so neither can be finished completely
// before the other exists.
const char* EnemyTemplate = R"({"template": {
  "name": "Enemy", "tag": "Enemy", "layer": "Monsters",
  "transform": {"position": [1, 2], "rotation": [0, 0, 90], "scale": [2, 2]},
  "components": [{"type": "ContentTestProbe", "id": "brain", "fields": {
      "health": 40, "speed": 3.25, "kind": "Boss", "tint": "#FF000080", "mask": ["Monsters", "PlayerObject"],
      "target": "eye", "buddy": "eye", "spawn": "Templates/Shot", "numbers": [1, 2, 3],
      "path": [{"label": "a", "point": [1, 1], "marker": "eye"}, {"label": "b", "point": {"x": 2, "y": 3}}]}}],
  "children": [
    {"name": "Eye", "id": "eye", "transform": {"position": [0.5, 0]}, "components": [{"type": "ContentTestProbe", "fields": {"label": "eye", "buddy": "brain"}}]},
    {"name": "Tail", "active": false, "components": [{"type": "ContentTestProbe"}]}
  ]}})";

class ContentLoadingTest : public contenttest::ContentFixture {
protected:
    // The base SetUp has to come first, because it creates the folder that Write puts files into.
    // Shot must be there as well, since Enemy's "spawn" field names it by path.
    void SetUp() override {
        ContentFixture::SetUp();
        events.clear();
        Write("Templates/Shot.json", R"({"template": {"name": "Shot"}})");
        Write("Templates/Enemy.json", EnemyTemplate);
    }
};

TEST_F(ContentLoadingTest, TemplateFieldsOverrideCodeDefaultsAndReferencesResolveBeforeAwake) {
    auto enemyTemplate = engine::Resources::Load<engine::ObjectTemplate>("Templates/Enemy");
    ASSERT_TRUE(enemyTemplate);
    GameObject* enemy = engine::Instantiate(enemyTemplate);
    ASSERT_NE(enemy, nullptr);

    EXPECT_EQ(enemy->name, "Enemy(Clone)");
    EXPECT_EQ(enemy->tag, "Enemy");
    // The layer name "Monsters" stands for index 8, and "PlayerObject" for 10, so the mask checked
    // below is 256 + 1024 = 1280.
    EXPECT_EQ(enemy->layer, 8);
    EXPECT_FLOAT_EQ(enemy->transform->GetLocalPosition().y, 2.0f);
    EXPECT_NEAR(enemy->transform->GetLocalEulerAngles().z, 90.0f, 1e-3);
    // The template gives only two scale numbers; z keeps its default of 1 instead of becoming 0 or
    // 2.
    EXPECT_FLOAT_EQ(enemy->transform->GetLocalScale().z, 1.0f);

    Probe* brain = enemy->GetComponent<Probe>();
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(brain->health, 40);
    EXPECT_FLOAT_EQ(brain->speed, 3.25f);
    EXPECT_EQ(brain->label, "default");  // not in content: the code default stays
    EXPECT_EQ(brain->kind, ProbeKind::Boss);
    EXPECT_FLOAT_EQ(brain->tint.r, 1.0f);
    // The last hex pair of "#FF000080" is alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(brain->tint.a, 128.0f / 255.0f, 1e-3);
    EXPECT_EQ(brain->mask.value, (1 << 8) | (1 << 10));
    EXPECT_EQ(brain->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(brain->path.size(), 2u);
    // The second waypoint writes its point as an object with x and y, the first as an array, so
    // both spellings have to be read.
    EXPECT_FLOAT_EQ(brain->path[1].point.y, 3.0f);
    ASSERT_TRUE(brain->spawn);
    EXPECT_EQ(brain->spawn->name, "Shot");

    GameObject* eye = enemy->transform->GetChild(0)->gameObject;
    EXPECT_EQ(eye->name, "Eye");
    EXPECT_EQ(brain->target.Get(), eye);
    EXPECT_EQ(brain->path[0].marker.Get(), eye);
    EXPECT_EQ(brain->buddy.Get(), eye->GetComponent<Probe>());
    EXPECT_EQ(eye->GetComponent<Probe>()->buddy.Get(), brain);
    EXPECT_TRUE(brain->targetSetAtAwake);

    // Awake for the whole active tree, the inactive child untouched.
    EXPECT_EQ(events, (std::vector<std::string>{"Awake Enemy(Clone)", "OnEnable Enemy(Clone)", "Awake Eye",
                                                "OnEnable Eye"}));
}

// Clones an instantiated object after changing it, so values taken from the template file instead
// of the live object would be noticed. References to objects inside the cloned tree must move to
// the copies, while those to objects outside must stay as they are.
TEST_F(ContentLoadingTest, CloningALiveObjectRemapsInnerReferencesAndKeepsOuterOnes) {
    GameObject* outsider = Create("Outsider");
    GameObject* original = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Templates/Enemy"));
    Probe* brain = original->GetComponent<Probe>();
    brain->speed = 9.0f;               // live values are what gets copied
    brain->path[1].marker = outsider;  // an outer reference inside a record
    brain->SetEnabled(false);
    original->AddComponent<Unregistered>();
    // Drops the entries from the first instantiation so that the list compared below holds the
    // clone's hooks alone.
    events.clear();

    GameObject* copy = engine::Instantiate(original, engine::Vector3(5, 6, 0), engine::Quaternion::identity);
    ASSERT_NE(copy, nullptr);
    // The suffix is added to the original's current name, which already ends in "(Clone)" from
    // being instantiated itself.
    EXPECT_EQ(copy->name, "Enemy(Clone)(Clone)");
    EXPECT_FLOAT_EQ(copy->transform->GetPosition().x, 5.0f);
    ASSERT_EQ(copy->transform->ChildCount(), 2);
    GameObject* copyEye = copy->transform->GetChild(0)->gameObject;
    EXPECT_EQ(copyEye->name, "Eye");  // only the root is renamed
    EXPECT_FALSE(copy->transform->GetChild(1)->gameObject->IsActiveSelf());

    Probe* copyBrain = copy->GetComponent<Probe>();
    ASSERT_NE(copyBrain, nullptr);
    EXPECT_NE(copyBrain, brain);
    EXPECT_FLOAT_EQ(copyBrain->speed, 9.0f);
    EXPECT_FALSE(copyBrain->IsEnabled());
    EXPECT_EQ(copyBrain->target.Get(), copyEye);
    EXPECT_EQ(copyBrain->buddy.Get(), copyEye->GetComponent<Probe>());
    EXPECT_EQ(copyEye->GetComponent<Probe>()->buddy.Get(), copyBrain);
    EXPECT_EQ(copyBrain->path[0].marker.Get(), copyEye);
    EXPECT_EQ(copyBrain->path[1].marker.Get(), outsider);
    // The template asset is shared: both probes hold the same pointer, unlike scene objects, which
    // are duplicated.
    EXPECT_EQ(copyBrain->spawn, brain->spawn);
    EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
    EXPECT_TRUE(Log().Contains("is not registered and was not copied"));
    // A disabled component is awoken but not enabled.
    EXPECT_EQ(events, (std::vector<std::string>{"Awake Enemy(Clone)(Clone)", "Awake Eye", "OnEnable Eye"}));

    // Instantiate of a component returns the copy's matching component.
    Probe* eyeProbeCopy = engine::Instantiate(Ref<Probe>(copyEye->GetComponent<Probe>()));
    ASSERT_NE(eyeProbeCopy, nullptr);
    EXPECT_EQ(eyeProbeCopy->gameObject->name, "Eye(Clone)");
    EXPECT_EQ(eyeProbeCopy->transform->GetParent(), nullptr);
    // The eye has local x 0.5 under a root placed at x 5. Its copy has no parent, so carrying over
    // the local position alone would put it at 0.5 instead of at the eye's place in the world.
    EXPECT_NEAR(eyeProbeCopy->transform->GetPosition().x, copyEye->transform->GetPosition().x, 1e-4);
    EXPECT_EQ(eyeProbeCopy->buddy.Get(), copyBrain);  // outside the copied tree: kept
}

TEST_F(ContentLoadingTest, CopyOfAnInactiveTemplateStaysInactiveWithoutHooksUntilActivated) {
    Write("Templates/Sleeper.json",
          R"({"template": {"name": "Sleeper", "active": false, "components": [{"type": "ContentTestProbe"}]}})");
    GameObject* sleeper = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Templates/Sleeper"));
    ASSERT_NE(sleeper, nullptr);
    EXPECT_FALSE(sleeper->IsActiveSelf());
    // Two frames pass to show that the hooks are not merely postponed to the next update.
    Step(2);
    EXPECT_TRUE(events.empty());
    GameObject* copy = engine::Instantiate(sleeper);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_TRUE(events.empty());
    // Only the first object is activated, so the list must name "Sleeper(Clone)" and have no entry
    // for its still inactive copy.
    sleeper->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"Awake Sleeper(Clone)", "OnEnable Sleeper(Clone)"}));
}

// Puts one fault of each kind into a single template. A bad entry must cost no more than itself:
// the unknown component does not stop the probe after it, and "health" is still applied although
// "speed" before it fails.
TEST_F(ContentLoadingTest, UnknownFieldsTypesAndBadValuesAreLoggedOnceEachAndSkipped) {
    Write("Templates/Odd.json", R"({"template": {"name": "Odd", "layer": "NoSuchLayer", "components": [
        {"type": "NoSuchComponent", "fields": {"x": 1}},
        {"type": "ContentTestProbe", "fields": {"speed": "fast", "health": 5, "colour": [1, 0, 0],
                                                "target": "nobody", "kind": "Dragon", "numbers": [1, "two"]}}]}})");
    GameObject* odd = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Templates/Odd"));
    ASSERT_NE(odd, nullptr);
    Probe* p = odd->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->health, 5);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->kind, ProbeKind::Walker);
    // One wrong element rejects the whole list; the valid 1 in front of "two" is not kept.
    EXPECT_TRUE(p->numbers.empty());
    EXPECT_EQ(odd->layer, 0);
    // Count is compared with exactly 1, so a fault reported twice fails the test just as a silent
    // one does.
    EXPECT_EQ(Log().Count("unknown component type \"NoSuchComponent\""), 1);
    EXPECT_EQ(Log().Count("unknown field \"colour\""), 1);
    EXPECT_EQ(Log().Count("field \"speed\""), 1);
    EXPECT_EQ(Log().Count("field \"target\""), 1);
    EXPECT_EQ(Log().Count("field \"kind\""), 1);
    EXPECT_EQ(Log().Count("field \"numbers\""), 1);
    EXPECT_EQ(Log().Count("NoSuchLayer"), 1);
}

TEST_F(ContentLoadingTest, MalformedTemplateFilesFailToLoadWithALogLine) {
    // In order: JSON cut off after a key, an unclosed array, valid JSON whose template is a
    // number, and bytes that are not valid UTF-8.
    const std::vector<std::string> bad = {"{\"template\": ", "[1, 2", "{\"template\": 3}", "\xff\xfe"};
    for (size_t i = 0; i < bad.size(); ++i) {
        std::string name = "Templates/Bad" + std::to_string(i);
        Write(name + ".json", bad[i]);
        // Cleared for each file, otherwise the line logged for the first one would satisfy the
        // check for the rest.
        Log().Clear();
        EXPECT_EQ(engine::Resources::Load<engine::ObjectTemplate>(name), nullptr) << bad[i];
        EXPECT_GE(Log().Lines().size(), 1u) << bad[i];
    }
    // A template that places itself stops with a log line instead of recursing forever.
    Write("Templates/Loop.json", R"({"template": {"name": "Loop", "children": [{"template": "Templates/Loop"}]}})");
    GameObject* loop = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Templates/Loop"));
    // Only the nesting is cut off: the outer object is still returned, so callers get a result
    // along with the log line.
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(Log().Contains("nests too deep"));
}

// Places the same template twice in one parent with different changes. A component entry whose
// type the template already has adjusts that component instead of adding a second one, which is
// why the probe count stays 1 while speed keeps the template's 3.25.
TEST_F(ContentLoadingTest, PlacedTemplatesTakePerObjectOverrides) {
    Write("Templates/Group.json", R"({"template": {"name": "Group", "children": [
        {"template": "Templates/Enemy", "name": "Big", "id": "big",
         "components": [{"type": "ContentTestProbe", "fields": {"health": 99, "label": "big"}}]},
        {"template": "Templates/Enemy", "transform": {"position": [7, 0]},
         "components": [{"type": "ContentTestProbe", "fields": {"target": "big"}}]}]}})");
    GameObject* group = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Templates/Group"));
    ASSERT_EQ(group->transform->ChildCount(), 2);
    GameObject* big = group->transform->GetChild(0)->gameObject;
    GameObject* other = group->transform->GetChild(1)->gameObject;
    EXPECT_EQ(big->name, "Big");
    EXPECT_EQ(big->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(big->GetComponent<Probe>()->health, 99);
    EXPECT_FLOAT_EQ(big->GetComponent<Probe>()->speed, 3.25f);  // from the template
    EXPECT_EQ(other->GetComponent<Probe>()->health, 40);
    // The template's own target is "eye"; the override replaces it with an id that belongs to the
    // sibling in the outer template.
    EXPECT_EQ(other->GetComponent<Probe>()->target.Get(), big);
    EXPECT_FLOAT_EQ(other->transform->GetLocalPosition().x, 7.0f);
}

// Changes objects deep inside a placed template. Paths start below the placed root, so "Eye" means
// its direct child. An override can also give that object an id, through which objects elsewhere
// in the outer template can refer to it. A path that matches nothing and an unknown key are
// logged, while the valid entries beside them still take effect.
TEST_F(ContentLoadingTest, OverridesReachIntoAPlacedTemplateByPathAndNameItsObjects) {
    Write("Templates/Squad.json", R"({"template": {"name": "Squad", "children": [
        {"id": "leader", "name": "Leader", "components": [{"type": "ContentTestProbe"}]},
        {"template": "Templates/Enemy", "id": "enemy",
         "overrides": [
            {"path": "Eye", "id": "theEye", "components": [{"type": "ContentTestProbe", "fields": {"target": "leader"}}]},
            {"path": "Tail", "active": true, "name": "Long tail"},
            {"path": "Eye/Nowhere", "components": []},
            {"path": "Eye", "colour": "red"}]},
        {"name": "Watcher", "components": [{"type": "ContentTestProbe", "fields": {"target": "theEye"}}]}]}})");
    GameObject* squad = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Templates/Squad"));
    ASSERT_NE(squad, nullptr);
    GameObject* leader = squad->transform->GetChild(0)->gameObject;
    GameObject* enemy = squad->transform->GetChild(1)->gameObject;
    GameObject* watcher = squad->transform->GetChild(2)->gameObject;
    GameObject* eye = enemy->transform->GetChild(0)->gameObject;
    GameObject* tail = enemy->transform->GetChild(1)->gameObject;
    // The target goes to an object outside the placed template, although the override entry sits
    // inside it.
    EXPECT_EQ(eye->GetComponent<Probe>()->target.Get(), leader);
    EXPECT_EQ(eye->GetComponent<Probe>()->label, "eye") << "fields not given keep the template's";
    EXPECT_EQ(eye->GetComponent<Probe>()->buddy.Get(), enemy->GetComponent<Probe>()) << "inner references stay";
    EXPECT_EQ(eye->GetComponents<Probe>().size(), 1u);
    EXPECT_TRUE(tail->IsActiveSelf());
    EXPECT_EQ(tail->name, "Long tail");
    EXPECT_EQ(watcher->GetComponent<Probe>()->target.Get(), eye);
    // The logged path is the full one from the outermost object and uses the template's name for
    // the placed root.
    EXPECT_TRUE(Log().Contains("override path \"Squad/Enemy/Eye/Nowhere\" names no object of the template"));
    EXPECT_TRUE(Log().Contains("unknown key \"colour\""));
}

TEST_F(ContentLoadingTest, SavedFieldsAreWrittenThroughTheSameTable) {
    GameObject* enemy = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("Templates/Enemy"));
    const engine::TypeInfo* type = engine::TypeRegistry::Of(*enemy->GetComponent<Probe>());
    ASSERT_NE(type, nullptr);
    // References have no JSON form of their own, so the writer asks this context for one; a fixed
    // answer is enough to show that it was asked.
    struct Names : engine::FieldWriteContext {
        engine::ContentJson Name(const engine::Object*) override { return "ref"; }
    } names;
    engine::ContentJson saved = engine::TypeRegistry::WriteFields(
        *type, type->fromComponent(enemy->GetComponent<Probe>()), names, true);
    // The last argument limits output to fields flagged Saved. Comparing the whole dump also
    // proves that no other field slips in.
    EXPECT_EQ(saved.dump(), R"({"numbers":[1,2,3]})");
    engine::ContentJson all = engine::TypeRegistry::WriteFields(
        *type, type->fromComponent(enemy->GetComponent<Probe>()), names, false);
    // With the limit off, the inherited field is included, the enum is written by name rather than
    // as 7, and the template as its path, the same forms the content files use.
    EXPECT_EQ(all["health"], 40);
    EXPECT_EQ(all["kind"], "Boss");
    EXPECT_EQ(all["spawn"], "Templates/Shot");
    EXPECT_EQ(all["target"], "ref");
}

} // namespace

namespace {

// Reads numbers into an 8-bit unsigned and a signed 32-bit integer. A value that does not fit is
// refused, not wrapped: 256 would otherwise arrive as 0 and -1 as 255.
TEST(FieldCodec, WholeNumbersAreRangeChecked) {
    // Read requires a context for resolving references; plain numbers have none, so both lookups
    // can return null.
    struct NoRefs : engine::FieldReadContext {
        engine::GameObject* ResolveObject(const engine::ContentJson&) override { return nullptr; }
        engine::Component* ResolveComponent(const engine::ContentJson&, bool (*)(const engine::Component&)) override {
            return nullptr;
        }
        std::string Where() const override { return "test"; }
    } context;
    struct Case {
        const char* json;
        bool ok;
        int expected;
    };
    // A number written with a fraction passes if it is whole, so 3.0 gives 3 while 3.5 fails. Text
    // is not converted, even when it spells a number.
    const Case bytes[] = {{"255", true, 255}, {"256", false, 0}, {"-1", false, 0}, {"3.0", true, 3},
                          {"3.5", false, 0},  {"\"3\"", false, 0}, {"1e300", false, 0}};
    for (const Case& c : bytes) {
        std::uint8_t v = 0;
        std::string error;
        EXPECT_EQ(engine::FieldCodec::Read(engine::ContentJson::parse(c.json), v, context, error), c.ok) << c.json;
        // The target is compared only after a successful read, so nothing is promised here about
        // its content after a failed one.
        if (c.ok) {
            EXPECT_EQ(v, c.expected) << c.json;
        }
    }
    int i = 0;
    std::string error;
    EXPECT_TRUE(engine::FieldCodec::Read(engine::ContentJson::parse("-2147483648"), i, context, error));
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value
    // cannot be spelled as a plain negated int literal.
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_FALSE(engine::FieldCodec::Read(engine::ContentJson::parse("2147483648"), i, context, error));
    EXPECT_FALSE(engine::FieldCodec::Read(engine::ContentJson::parse("-2147483649"), i, context, error));
}

} // namespace
