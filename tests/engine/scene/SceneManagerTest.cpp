/*
 * Drives scene loading and unloading through small JSON scenes written to the test's content
 * folder. SetUp starts each test with the splash scene loaded, so scene counts and Awake counts
 * begin at one. Asynchronous loads advance only as the world is stepped, which lets the tests look
 * at progress, held activation and queue order frame by frame. Two components registered for the
 * scene files act from inside their own hooks, one spawning an object in Awake and the other
 * replacing its scene in Update.
 */
#include "../content/ContentFixture.hpp"

#include "engine/Behaviour.hpp"
#include "engine/Scene.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/scene/SceneManager.hpp"

#include <gtest/gtest.h>

namespace {

using engine::LoadSceneMode;
using engine::SceneManager;

// Shared by the probes of every scene in a test, and set to zero in SetUp before the splash is
// loaded.
int awakeCount = 0;

// Counts its Awake calls and, if the scene file names a template, creates an object from it while
// the scene is still being brought up.
class SceneProbe : public engine::Behaviour {
public:
    std::shared_ptr<engine::ObjectTemplate> spawn;
    void Awake() override {
        ++awakeCount;
        if (spawn) engine::Instantiate(spawn);
    }
};

// Leaves its own scene from its own hook, as the splash screen's continue button does.
class SelfUnloader : public engine::Behaviour {
public:
    int unloads = 0;
    void Update() override {
        // Keeps the requests to a single frame, should Update run again before the scene is gone.
        if (unloads > 0) return;
        SceneManager::UnloadScene(gameObject->GetScene()->name);
        ++unloads;
        SceneManager::LoadScene("SplashScreen");
        // Writes to the component after both requests have been made, so it must still exist until
        // its hook returns; scene removal may not destroy it on the spot.
        ++unloads;
    }
};

// Runs during static initialization, so the type names are known before any test reads a scene
// file that uses them.
const auto sceneProbe = engine::Register<SceneProbe>("SceneTestProbe").Field("spawn", &SceneProbe::spawn);
const auto selfUnloader = engine::Register<SelfUnloader>("SceneTestSelfUnloader");

class SceneManagerTest : public contenttest::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        awakeCount = 0;
        // The order gives the build indexes 0, 1 and 2. The raw string needs the x delimiter
        // because the scene name puts a closing parenthesis right before a quote, which would end
        // a plain one. Scenes outside this list can still be loaded by name, as later tests do.
        Write("scenes/build.json", R"x({"scenes": ["SplashScreen", "BackendAuthScene (FMM)", "Level 1"]})x");
        Write("scenes/SplashScreen.json",
              R"({"roots": [{"name": "Splash", "components": [{"type": "SceneTestProbe"}]}]})");
        Write("scenes/BackendAuthScene (FMM).json",
              R"({"roots": [{"name": "Auth", "components": [{"type": "SceneTestProbe"}]}, {"name": "AuthCanvas"}]})");
        Write("scenes/Level 1.json", R"({"roots": [{"name": "Ground"}]})");
        // Cut off in the middle of an object, so the file is found but can't be parsed.
        Write("scenes/Broken.json", R"x({"roots": [{"name": )x");
        ASSERT_TRUE(SceneManager::LoadScene("SplashScreen"));
        Step(1);
        ASSERT_NE(SceneManager::GetSceneByName("SplashScreen"), nullptr);
    }

    // Looks through the whole world, not one scene, so leftovers of an unloaded scene are counted
    // too.
    int CountNamed(const std::string& name) {
        int n = 0;
        World().ForEachGameObject([&](engine::GameObject& o) { n += o.name == name; });
        return n;
    }
};

TEST_F(SceneManagerTest, HeldActivationPassesPointEightButIsNeverDoneUntilReleased) {
    auto op = SceneManager::LoadSceneAsync("BackendAuthScene (FMM)", LoadSceneMode::Additive);
    // Set before the first step, while the scene can't have activated yet.
    op->allowSceneActivation = false;
    int completed = 0;
    op->OnCompleted([&](engine::AsyncOperation& o) {
        ++completed;
        EXPECT_TRUE(o.IsDone());
    });
    EXPECT_FALSE(op->IsDone());
    float last = 0.0f;
    // Far more frames than the load needs. Progress may never fall, and it stays from 0.8 up to
    // but not including 1 while activation is held back.
    for (int frame = 0; frame < 30; ++frame) {
        Step(1);
        EXPECT_GE(op->GetProgress(), last);
        last = op->GetProgress();
        EXPECT_FALSE(op->IsDone());
        EXPECT_LT(op->GetProgress(), 1.0f);
    }
    EXPECT_GE(last, 0.8f);
    EXPECT_EQ(SceneManager::GetSceneByName("BackendAuthScene (FMM)"), nullptr);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(awakeCount, 1); // the splash only

    // Releasing takes effect in the next step, which activates the scene, runs its Awake and calls
    // the completion handler.
    op->allowSceneActivation = true;
    Step(1);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->HasFailed());
    EXPECT_FLOAT_EQ(op->GetProgress(), 1.0f);
    EXPECT_EQ(completed, 1);
    ASSERT_NE(op->GetScene(), nullptr);
    EXPECT_EQ(op->GetScene()->buildIndex, 1);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SplashScreen");
    EXPECT_EQ(awakeCount, 2);
    // Further frames must not call the completion handler a second time.
    Step(3);
    EXPECT_EQ(completed, 1);

    // The splash then leaves at the end of the frame.
    EXPECT_TRUE(SceneManager::UnloadScene("SplashScreen"));
    Step(1);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // With the former active scene gone, the remaining one takes over that role.
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "BackendAuthScene (FMM)");
    EXPECT_EQ(CountNamed("Splash"), 0);
}

TEST_F(SceneManagerTest, AdditiveLoadUnloadAndSecondCopies) {
    std::vector<std::string> loaded, unloaded;
    int l = SceneManager::sceneLoaded.Add([&](engine::Scene* s, LoadSceneMode) { loaded.push_back(s->name); });
    int u = SceneManager::sceneUnloaded.Add([&](engine::Scene* s) { unloaded.push_back(s->name); });

    // There is nothing to unload, so the operation comes back already finished and needs no step.
    auto notLoaded = SceneManager::UnloadSceneAsync("Level 1");
    EXPECT_TRUE(notLoaded->IsDone());

    // Index 2 is "Level 1", so this line and the next load the same scene twice, once by index and
    // once by name.
    ASSERT_TRUE(SceneManager::LoadScene(2, LoadSceneMode::Additive));
    ASSERT_TRUE(SceneManager::LoadScene("Level 1", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::SceneCount(), 3);
    EXPECT_EQ(CountNamed("Ground"), 2);
    EXPECT_EQ(SceneManager::GetSceneAt(1)->name, "Level 1");
    EXPECT_EQ(SceneManager::GetSceneAt(2)->name, "Level 1");
    // Both copies have the same name, so only the pointer can tell which one survives.
    engine::Scene* newer = SceneManager::GetSceneAt(2);
    EXPECT_NE(SceneManager::GetSceneAt(1), newer);

    // By name the older copy goes, so a level reloaded beside itself keeps the fresh one.
    auto unload = SceneManager::UnloadSceneAsync("Level 1");
    EXPECT_FALSE(unload->IsDone());
    Step(2);
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(unload->HasFailed());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(CountNamed("Ground"), 1);
    EXPECT_EQ(SceneManager::GetSceneByName("Level 1"), newer);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Level 1", "Level 1"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Level 1"}));

    // The handlers hold references to vectors local to this test and must be gone before those
    // are.
    SceneManager::sceneLoaded.Remove(l);
    SceneManager::sceneUnloaded.Remove(u);
}

TEST_F(SceneManagerTest, LoadingNamesListScenesAskedForUntilTheyActivate) {
    EXPECT_TRUE(SceneManager::LoadingSceneNames().empty());
    auto held = SceneManager::LoadSceneAsync("BackendAuthScene (FMM)", LoadSceneMode::Additive);
    held->allowSceneActivation = false;
    auto level = SceneManager::LoadSceneAsync("Level 1", LoadSceneMode::Additive);
    // Fails at once for want of a file, so it never joins the list of loading scenes.
    SceneManager::LoadSceneAsync("Missing", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::LoadingSceneNames(), (std::vector<std::string>{"BackendAuthScene (FMM)", "Level 1"}));

    Step(10);
    // Level 1 was not held itself, but it waits behind the held load in front of it. Releasing
    // that one lets both activate in the order they were asked for.
    EXPECT_EQ(SceneManager::LoadingSceneNames(), (std::vector<std::string>{"BackendAuthScene (FMM)", "Level 1"}));
    held->allowSceneActivation = true;
    Step(3);
    EXPECT_TRUE(level->IsDone());
    EXPECT_TRUE(SceneManager::LoadingSceneNames().empty());
}

TEST_F(SceneManagerTest, SingleLoadClosesOtherScenesButKeepsPersistentObjects) {
    engine::GameObject* keeper = Create("Keeper");
    // Takes the object out of the reach of a Single load, which otherwise clears away the scenes
    // loaded before it.
    engine::Object::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Level 1", LoadSceneMode::Additive);

    auto op = SceneManager::LoadSceneAsync("BackendAuthScene (FMM)");
    // The limit of 5 frames turns a load that never finishes into a failed assertion instead of an
    // endless loop.
    for (int i = 0; i < 5 && !op->IsDone(); ++i) Step(1);
    ASSERT_TRUE(op->IsDone());
    Step(1);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "BackendAuthScene (FMM)");
    EXPECT_EQ(CountNamed("Splash"), 0);
    EXPECT_EQ(CountNamed("Ground"), 0);
    EXPECT_EQ(CountNamed("Keeper"), 1);
    EXPECT_EQ(CountNamed("AuthCanvas"), 1);
}

TEST_F(SceneManagerTest, AComponentMayRemoveItsOwnSceneFromItsHook) {
    Write("scenes/Leaver.json",
          R"({"roots": [{"name": "Leaver", "components": [{"type": "SceneTestSelfUnloader"}]}]})");
    ASSERT_TRUE(SceneManager::LoadScene("Leaver", LoadSceneMode::Additive));
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    Step(1); // Update asks to unload Leaver, then a Single load of the splash closes everything else
    Step(1);
    EXPECT_EQ(CountNamed("Leaver"), 0);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetSceneAt(0)->name, "SplashScreen");
    // Exactly one: the old splash was closed by the Single load as well, and the fresh copy took
    // its place.
    EXPECT_EQ(CountNamed("Splash"), 1);
}

TEST_F(SceneManagerTest, ObjectsSpawnedWhileAnAdditiveSceneAwakesBelongToThatScene) {
    Write("Templates/Minion.json", R"({"template": {"name": "Minion"}})");
    Write(
        "scenes/Lair.json",
        R"({"roots": [{"name": "Boss", "components": [{"type": "SceneTestProbe", "fields": {"spawn": "Templates/Minion"}}]}]})");
    ASSERT_TRUE(SceneManager::LoadScene("Lair", LoadSceneMode::Additive));
    EXPECT_EQ(CountNamed("Minion(Clone)"), 1);
    // The splash stays active all along, so a minion assigned to the active scene would outlive
    // Lair. That it disappears with Lair shows it was given to the scene being loaded.
    EXPECT_EQ(SceneManager::GetActiveScene()->name, "SplashScreen");
    EXPECT_TRUE(SceneManager::UnloadScene("Lair"));
    Step(1);
    EXPECT_EQ(CountNamed("Minion(Clone)"), 0);
    EXPECT_EQ(CountNamed("Splash"), 1);
}

TEST_F(SceneManagerTest, MissingOrBrokenScenesFailWithALogLine) {
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    EXPECT_TRUE(Log().Contains("scene \"NoSuchScene\" could not be loaded"));
    auto missing = SceneManager::LoadSceneAsync("NoSuchScene", LoadSceneMode::Additive);
    // No step has run yet: a missing file is known when the load is requested, so the returned
    // operation is already done and failed.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->HasFailed());
    EXPECT_FALSE(SceneManager::LoadScene(17));
    EXPECT_TRUE(Log().Contains("no scene with build index 17"));
    // Read as a path this would lead to an existing scene file, so the refusal shows that names
    // may not climb out of the scenes folder.
    EXPECT_FALSE(SceneManager::LoadScene("../scenes/Level 1"));

    // A Single load, which would close the splash if it succeeded. The six steps give the parse
    // error time to surface.
    auto broken = SceneManager::LoadSceneAsync("Broken");
    for (int i = 0; i < 6; ++i) Step(1);
    EXPECT_TRUE(broken->IsDone());
    EXPECT_TRUE(broken->HasFailed());
    EXPECT_TRUE(Log().Contains("is not valid JSON"));
    // A failed Single load leaves the loaded scenes alone.
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(CountNamed("Splash"), 1);
}

} // namespace
