// Widget events bound in content to operations by name.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventTrigger.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Toggle.hpp"
#include "support/WorldFixture.hpp"

namespace {

using namespace engine;

// Every call any probe receives, as "<object>.<operation>(<argument>)".
std::vector<std::string> heard;

// Offers one operation for each kind of argument and writes every call it receives to the shared
// list, so a test can compare targets, arguments and order in one go.
class BindingProbe : public Behaviour {
public:
    Ref<GameObject> picked;

    // The parameter type of each lambda decides which kind of argument the operation accepts.
    // Registration happens in Awake, so a probe on an inactive object has no operations until it
    // is first activated.
    void Awake() override {
        RegisterOperation("UpdateSceneIndex", [this](const std::string& level) { Hear("UpdateSceneIndex", level); });
        RegisterOperation("SetVolume", [this](float v) { Hear("SetVolume", Short(v)); });
        RegisterOperation("SetMuted", [this](bool on) { Hear("SetMuted", on ? "true" : "false"); });
        RegisterOperation("Count", [this](int n) { Hear("Count", std::to_string(n)); });
        RegisterOperation("Pick", [this](GameObject* o) {
            // The reference is kept as well as the name, because a copy's children have the same
            // names as the original's and only the pointer tells them apart.
            picked = o;
            Hear("Pick", o ? o->name : "none");
        });
        RegisterOperation("Scroll", [this](Vector2 p) { Hear("Scroll", Short(p.x) + "," + Short(p.y)); });
        RegisterOperation("Ping", [this] { Hear("Ping", ""); });
        // Throws before anything is recorded, so this operation shows up in the log and not in the
        // list.
        RegisterOperation("Boom", [] { throw std::runtime_error("boom"); });
    }

private:
    // Trims the six decimals of to_string: 0.25 comes as 0.250000 and ends as 0.25, while 2
    // becomes "2." and then 2. The decimal point stops the trimming, so the zero of 10 is kept.
    static std::string Short(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    // The object's name is read at the time of the call, so renaming an object changes how its
    // later calls are recorded.
    void Hear(const std::string& operation, const std::string& argument) {
        heard.push_back(gameObject->name + "." + operation + "(" + argument + ")");
    }
};

// Runs during static initialization, before the first test, so the loader can find the type.
// Content uses this registered name, whereas log messages and written-back targets use
// BindingProbe.
const auto probeType = Register<BindingProbe>("EventBindingTestProbe");

// A menu whose widgets call its probe; the play button also names an operation nobody has.
const char* MenuScene = R"({"roots": [
  {"id": "menu", "name": "Menu", "components": [{"type": "EventBindingTestProbe", "id": "probe"}],
   "children": [
    {"name": "Play", "components": [{"type": "Button", "fields": {"onClick": [
       {"target": "probe", "operation": "UpdateSceneIndex", "text": "Level 3"},
       {"target": "probe", "operation": "Bogus"},
       {"target": "menu", "operation": "Ping"},
       {"target": "probe", "operation": "Pick", "object": "volume"}]}}]},
    {"id": "volume", "name": "Volume", "components": [{"type": "Slider", "fields": {"onValueChanged": [
       {"target": "probe", "operation": "SetVolume", "dynamic": true},
       {"target": "probe", "operation": "Count", "integer": 7}]}}]},
    {"name": "Mute", "components": [{"type": "Toggle", "fields": {"isOn": false, "onValueChanged": [
       {"target": "probe", "operation": "SetMuted", "dynamic": true},
       {"target": "probe", "operation": "SetVolume", "float": 0.5}]}}]},
    {"name": "Name", "components": [{"type": "InputField", "fields": {"onEndEdit": [
       {"target": "probe", "operation": "UpdateSceneIndex", "dynamic": true}]}}]},
    {"name": "List", "components": [{"type": "ScrollRect", "fields": {"onValueChanged": [
       {"target": "probe", "operation": "Scroll", "dynamic": true}]}}]},
    {"name": "Back", "components": [{"type": "EventTrigger", "fields": {"triggers": [
       {"eventID": "PointerDown", "callback": [{"target": "probe", "operation": "SetMuted", "bool": true}]},
       {"eventID": "PointerClick", "callback": [{"target": "probe", "operation": "Count", "integer": -2}]}]}}]}
   ]}
]})";

class EventBinding : public support::WorldFixture {
protected:
    // The list is global and outlives a test, so calls from the previous test must be dropped
    // here.
    void SetUp() override {
        WorldFixture::SetUp();
        heard.clear();
    }
    // Builds the JSON into a new scene and returns its first root, or null if there is none. It
    // uses EXPECT because an ASSERT cannot be used in a function that returns a value. The label
    // passed last reappears in the loader's messages.
    GameObject* Load(const std::string& json) {
        Scene* scene = World().CreateScene("Bindings");
        EXPECT_TRUE(ContentLoader::BuildScene(World(), *scene, ContentJson::parse(json), "scene \"Bindings\""));
        return scene->GetRootGameObjects().empty() ? nullptr : scene->GetRootGameObjects().front();
    }
    // Searches only the direct children of the root and takes the first with that name; it returns
    // null if there is none.
    template <class T>
    static T* Widget(GameObject* root, const std::string& child) {
        for (Transform* t : root->transform->Children())
            if (t->gameObject->name == child) return t->gameObject->GetComponent<T>();
        return nullptr;
    }
};

TEST_F(EventBinding, WidgetsCallTheirBoundOperationsWithTheAuthoredArguments) {
    GameObject* menu = Load(MenuScene);
    ASSERT_NE(menu, nullptr);
    // The unknown name is reported once, at load.
    EXPECT_EQ(Log().Count("call to \"Bogus\" skipped: BindingProbe on \"Menu\" has no such operation"), 1);

    Button* play = Widget<Button>(menu, "Play");
    // Authored calls run first, in the order they are written, and code listeners follow. Ping is
    // aimed at the object instead of the component and still reaches the probe on it.
    play->onClick.AddListener([] { heard.push_back("listener"); });
    play->Press();
    play->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu.UpdateSceneIndex(Level 3)", "Menu.Ping()", "Menu.Pick(Volume)",
                                               "listener", "Menu.UpdateSceneIndex(Level 3)", "Menu.Ping()",
                                               "Menu.Pick(Volume)", "listener"}));
    EXPECT_EQ(Log().Count("Bogus"), 1);

    heard.clear();
    // A dynamic call receives the event's own value, here 0.25, while a call with an authored
    // argument ignores it and passes 7.
    Widget<Slider>(menu, "Volume")->SetValue(0.25f);
    Widget<Toggle>(menu, "Mute")->SetIsOn(true);
    // This event and the next are invoked directly, so only the binding is exercised and not the
    // widget's editing or scrolling.
    Widget<InputField>(menu, "Name")->onEndEdit.Invoke("Level 9");
    Widget<ScrollRect>(menu, "List")->onValueChanged.Invoke(Vector2(0.5f, 1.0f));
    auto* back = Widget<EventTrigger>(menu, "Back");
    PointerEventData data;
    // Each pointer event runs only the trigger entry with its own eventID, so pressing gives
    // SetMuted and clicking gives Count.
    back->OnPointerDown(data);
    back->OnPointerClick(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu.SetVolume(0.25)", "Menu.Count(7)", "Menu.SetMuted(true)",
                                               "Menu.SetVolume(0.5)", "Menu.UpdateSceneIndex(Level 9)",
                                               "Menu.Scroll(0.5,1)", "Menu.SetMuted(true)", "Menu.Count(-2)"}));
}

TEST_F(EventBinding, MalformedCallsAreLoggedOnceAtLoadAndNeverRun) {
    struct Case {
        const char* call;
        const char* logged;
    };
    // The first eight are dropped while the call is being read. The last two are well formed and
    // are skipped when the operation is looked up on the target, which is already awake at load;
    // hence the different wording.
    const Case cases[] = {
        {R"({"target": "nobody", "operation": "Ping"})", "dropped: unknown target \"nobody\""},
        {R"({"target": null, "operation": "Ping"})", "dropped: no \"target\""},
        {R"({"target": "probe"})", "dropped: no \"operation\""},
        {R"({"target": "probe", "operation": "Count", "integer": 1.5})", "dropped: \"integer\": expected a whole number"},
        {R"({"target": "probe", "operation": "Count", "integer": 1, "float": 2})", "dropped: more than one argument"},
        {R"({"target": "probe", "operation": "Ping", "dynamic": true})", "dropped: \"dynamic\" but this event passes no value"},
        {R"({"target": "probe", "operation": "Pick", "object": "ghost"})", "dropped: \"object\": unknown object \"ghost\""},
        {R"({"target": "probe", "operation": "Ping", "flaot": 1})", "dropped: unknown key \"flaot\""},
        {R"({"target": "probe", "operation": "SetVolume", "text": "loud"})",
         "call to \"SetVolume\" skipped: BindingProbe.SetVolume takes a float, not a text"},
        {R"({"target": "menu", "operation": "Nope"})",
         "call to \"Nope\" skipped: no component of \"Menu\" has such an operation"},
    };
    for (const Case& c : cases) {
        Log().Clear();
        heard.clear();
        // Every case puts its bad call in front of a good Ping on the same button. Earlier menus
        // stay in the world, so the widget is looked up from the root returned here and not by a
        // global name search.
        GameObject* menu = Load(std::string(R"({"roots": [{"id": "menu", "name": "Menu",
            "components": [{"type": "EventBindingTestProbe", "id": "probe"}],
            "children": [{"name": "Play", "components": [{"type": "Button", "fields": {"onClick": [)") +
                                c.call + R"(, {"target": "probe", "operation": "Ping"}]}}]}]}]})");
        // The count checks the wording, and the number of lines checks that nothing else was
        // logged.
        EXPECT_EQ(Log().Count(c.logged), 1) << c.call;
        EXPECT_EQ(Log().Lines().size(), 1u) << c.call;
        Widget<Button>(menu, "Play")->Press();
        // The good call beside it still runs; the bad one neither runs nor logs again.
        EXPECT_EQ(heard, (std::vector<std::string>{"Menu.Ping()"})) << c.call;
        EXPECT_EQ(Log().Lines().size(), 1u) << c.call;
    }
    Log().Clear();
    // A single call object in place of a list costs the whole field, not just one entry. The
    // nameless root appears in the message under its default name.
    Load(R"({"roots": [{"components": [{"type": "Button", "fields": {"onClick": {"operation": "Ping"}}}]}]})");
    EXPECT_EQ(Log().Count("field \"onClick\" of Button at scene \"Bindings\": New Game Object/Button skipped: "
                          "expected a list of calls"),
              1);
}

TEST_F(EventBinding, ATargetThatHasNotAwokenIsCheckedWhenTheCallFires) {
    // The settings panel starts hidden, so its operations are registered only once it is shown.
    GameObject* menu = Load(R"({"roots": [{"name": "Menu", "children": [
        {"name": "Open", "components": [{"type": "Button", "fields": {"onClick": [
           {"target": "panel", "operation": "Ping"}]}}]},
        {"id": "panel", "name": "Settings", "active": false,
         "components": [{"type": "EventBindingTestProbe"}]}]}]})");
    // The panel has not awoken, so a missing operation cannot be told from one that is not
    // registered yet, and the load stays silent.
    EXPECT_TRUE(Log().Lines().empty());
    Button* open = Widget<Button>(menu, "Open");
    open->Press();
    open->Press();
    // Both presses fail to find the operation, but only the first is logged.
    EXPECT_EQ(Log().Count("call to \"Ping\" skipped: no component of \"Settings\" has such an operation"), 1);
    EXPECT_TRUE(heard.empty());
    // Activating the panel runs the probe's Awake. The next press succeeds, so an earlier miss
    // must not switch the call off for good.
    menu->transform->GetChild(1)->gameObject->SetActive(true);
    open->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Settings.Ping()"}));
}

TEST_F(EventBinding, ACopyCallsItsOwnTargets) {
    GameObject* menu = Load(MenuScene);
    Button* play = Widget<Button>(menu, "Play");
    play->onClick.AddListener([] { heard.push_back("listener"); });
    // Loading the original has already logged the unknown operation; clearing the log lets the
    // check below prove that copying and pressing add nothing.
    Log().Clear();

    GameObject* copy = Instantiate(menu);
    Button* copyPlay = Widget<Button>(copy, "Play");
    EXPECT_EQ(copyPlay->onClick.GetListenerCount(), 0);  // code listeners stay with the original
    // The count includes the call with the unknown operation: it is copied along although it never
    // runs.
    EXPECT_EQ(copyPlay->onClick.GetAuthoredCallCount(), 4);
    copyPlay->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu(Clone).UpdateSceneIndex(Level 3)", "Menu(Clone).Ping()",
                                               "Menu(Clone).Pick(Volume)"}));
    // Both menus have a child called Volume, so the recorded name proves nothing. The pointer
    // shows that object arguments, like targets, were moved over to the copy's own child.
    EXPECT_EQ(copy->GetComponent<BindingProbe>()->picked.Get(), copy->transform->GetChild(1)->gameObject);
    EXPECT_TRUE(Log().Lines().empty());  // the bad name was reported for the original already
    heard.clear();
    // Pressing the original afterwards shows that making the copy did not redirect the original's
    // calls.
    play->Press();
    EXPECT_EQ(heard.front(), "Menu.UpdateSceneIndex(Level 3)");
    EXPECT_EQ(menu->GetComponent<BindingProbe>()->picked.Get(), menu->transform->GetChild(1)->gameObject);

    // Each copy of a template gets its own targets too.
    ObjectTemplate button;
    // The root refers to itself by id, both as target and as argument, so each instance has to
    // resolve that id within itself.
    button.root = ContentJson::parse(R"({"id": "root", "name": "Tile",
        "components": [{"type": "EventBindingTestProbe"}, {"type": "Button", "fields": {"onClick": [
          {"target": "root", "operation": "Pick", "object": "root"}]}}]})");
    GameObject* a = Instantiate(button);
    GameObject* b = Instantiate(button);
    // Both instances are named Tile(Clone); renaming one before the presses makes their calls
    // distinguishable.
    b->name = "Other";
    heard.clear();
    a->GetComponent<Button>()->Press();
    b->GetComponent<Button>()->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Tile(Clone).Pick(Tile(Clone))", "Other.Pick(Other)"}));
}

TEST_F(EventBinding, AThrowingCallIsLoggedAndTheOthersStillRun) {
    GameObject* menu = Load(R"({"roots": [{"id": "menu", "name": "Menu",
        "components": [{"type": "EventBindingTestProbe", "id": "probe"},
                       {"type": "Button", "fields": {"onClick": [
                          {"target": "probe", "operation": "Boom"},
                          {"target": "probe", "operation": "Ping"}]}}]}]})");
    Button* button = menu->GetComponent<Button>();
    // The order is Boom, Ping, this listener, then the next one. Each throw must be caught
    // separately, or Ping and the second listener would be lost.
    button->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    button->onClick.AddListener([] { heard.push_back("listener"); });
    button->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Menu.Ping()", "listener"}));
    // A failed authored call can be logged with its component and operation, whereas a plain
    // listener has no name to report.
    EXPECT_EQ(Log().Count("Exception in BindingProbe.Boom: boom"), 1);
    EXPECT_EQ(Log().Count("Exception in event listener: listener broke"), 1);
}

TEST_F(EventBinding, TypedOperationsTakeOnlyTheirKindFromAnyCaller) {
    GameObject* o = Create("Probe");
    auto* probe = o->AddComponent<BindingProbe>();
    EXPECT_TRUE(probe->CallOperation("SetVolume", 2));  // a whole number is a float too
    // The result is true although the call is skipped: it tells that the operation exists, not
    // that it ran. The mismatch shows only in the log.
    EXPECT_TRUE(probe->CallOperation("SetVolume", "loud"));
    o->SendMessage("SetMuted", true);
    o->SendMessage("Pick", static_cast<Object*>(probe));  // a component gives its object
    EXPECT_EQ(heard, (std::vector<std::string>{"Probe.SetVolume(2)", "Probe.SetMuted(true)", "Probe.Pick(Probe)"}));
    EXPECT_EQ(Log().Count("Operation BindingProbe.SetVolume takes a float, not a text; call skipped"), 1);
}

TEST_F(EventBinding, TheAuthoredFormIsWrittenBack) {
    GameObject* menu = Load(MenuScene);
    // Decides how object references are written: a game object by its name and anything else by
    // its component type name. It expects one of these two, since the cast in the second case is
    // unchecked.
    struct Names : FieldWriteContext {
        ContentJson Name(const Object* o) override {
            if (auto* go = dynamic_cast<const GameObject*>(o)) return go->name;
            return static_cast<const Component*>(o)->GetTypeName();
        }
    } names;
    const TypeInfo* type = TypeRegistry::Find("Slider");
    Slider* slider = Widget<Slider>(menu, "Volume");
    // The result is compared as text, so the order of the keys is part of what is checked, as is
    // the absence of keys the author did not give.
    EXPECT_EQ(TypeRegistry::WriteFields(*type, type->fromComponent(slider), names, false)["onValueChanged"].dump(),
              R"([{"target":"BindingProbe","operation":"SetVolume","dynamic":true},)"
              R"({"target":"BindingProbe","operation":"Count","integer":7}])");
    type = TypeRegistry::Find("Button");
    // Pick is the fourth authored call, and it is still at index 3, so the unknown operation at
    // index 1 keeps its place when the list is written back.
    EXPECT_EQ(TypeRegistry::WriteFields(*type, type->fromComponent(Widget<Button>(menu, "Play")), names, false)
                  ["onClick"][3]
                      .dump(),
              R"({"target":"BindingProbe","operation":"Pick","object":"Volume"})");
}

} // namespace
