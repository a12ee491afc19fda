// The hit test keeps a list of canvases instead of walking every object; it
// must find exactly the canvases a full walk would, in creation order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.hpp"
#include "engine/Behaviour.hpp"
#include "engine/World.hpp"

using namespace engine;

namespace {

std::vector<std::string> NamesAt(Vector2 p) {
    std::vector<std::string> out;
    for (const auto& r : EventSystem::RaycastGraphics(p)) out.push_back(r.gameObject->name);
    return out;
}

// Records what the hit test sees while its object is being torn down.
class TeardownProbe : public Behaviour {
public:
    void OnDisable() override {
        if (seen) *seen = NamesAt({10, 10});
    }
    std::vector<std::string>* seen = nullptr;
};

class CanvasListTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        AddImage("A", 0, 0, 100, 100);
        second = Create("Second")->AddComponent<Canvas>();
        AddImage("B", 0, 0, 100, 100, second->gameObject);
    }
    Canvas* second = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(CanvasListTest, CanvasesKeepCreationOrderThroughEnableActivateAndRenderMode) {
    // Same sorting order: the later canvas's graphics are in front.
    EXPECT_EQ(NamesAt({10, 10}), (Names{"B", "A"}));
    // Re-enabling the first canvas does not move it behind the second.
    canvas->SetEnabled(false);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"B"}));
    canvas->SetEnabled(true);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"B", "A"}));
    canvas->gameObject->SetActive(false);
    canvas->gameObject->SetActive(true);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"B", "A"}));

    second->gameObject->SetActive(false);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"A"}));
    second->gameObject->SetActive(true);
    second->renderMode = RenderMode::WorldSpace;
    EXPECT_EQ(NamesAt({10, 10}), (Names{"A"}));
    second->renderMode = RenderMode::ScreenSpaceOverlay;
    EXPECT_EQ(NamesAt({10, 10}), (Names{"B", "A"}));
}

TEST_F(CanvasListTest, DestroyedAndUnfinishedCanvasesAreFoundExactlyWhileTheyExist) {
    // A destroy lands at the end of the frame: until then the canvas is hit.
    Object::Destroy(second->gameObject);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"B", "A"}));
    Step();
    EXPECT_EQ(NamesAt({10, 10}), (Names{"A"}));

    // A copy still under construction takes no hits until it is finished.
    GameObject* late = World().CreateUnderConstruction("Late");
    // Laid out by hand: its Awake waits for the end of construction.
    late->AddComponent<RectTransform>();
    late->AddComponent<Canvas>()->FitToScreen();
    AddImage("C", 0, 0, 100, 100, late);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"A"}));
    World().FinishConstruction(late);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"C", "A"}));

    // While its object is torn down the canvas is gone, even before its own OnDisable.
    GameObject* early = Create("Early");
    Names seen{"not run"};
    early->AddComponent<TeardownProbe>()->seen = &seen;
    early->AddComponent<Canvas>();
    AddImage("D", 0, 0, 100, 100, early);
    EXPECT_EQ(NamesAt({10, 10}), (Names{"D", "C", "A"}));
    Object::DestroyImmediate(early);
    EXPECT_EQ(seen, (Names{"C", "A"}));
    EXPECT_EQ(NamesAt({10, 10}), (Names{"C", "A"}));
}

} // namespace
