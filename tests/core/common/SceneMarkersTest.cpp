/*
 * Checks that components which mostly hold data can be created from a JSON template with their
 * references filled in. The fixture points the content path at a temporary folder of its own, the
 * test writes templates there, loads and instantiates one, and then reads the components' fields.
 * Templates must be written before the load, and assets are unloaded on both sides so that none
 * carries over between tests.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/common/DataObject.hpp"
#include "core/common/DebuggingHelper.hpp"
#include "core/common/DebuggingManager.hpp"
#include "core/common/ReOrderChilds.hpp"
#include "core/common/ThumbnailCreator.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/prefs/DataFolder.hpp"
#include "engine/resources/Resources.hpp"
#include "support/WorldFixture.hpp"

namespace Tallowick::Wrenfall {
namespace {

namespace fs = std::filesystem;

// Marker and authoring components arrive in scenes from content, wiring and all.
class SceneMarkersTest : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        // mkdtemp replaces the six X characters in place, so the pattern has to be a writable
        // string. Each test gets a fresh folder name.
        std::string pattern = (fs::temp_directory_path() / "wrenfall-markers-XXXXXX").string();
        root = ::mkdtemp(pattern.data());
        engine::DataFolder::SetContentPath(root);
        engine::Resources::UnloadUnusedAssets();
    }
    void TearDown() override {
        // The world goes first, so that its objects no longer use the assets when these are
        // unloaded. The folder is deleted last, once the content path no longer points to it.
        support::WorldFixture::TearDown();
        engine::Resources::UnloadUnusedAssets();
        engine::DataFolder::Reset();
        std::error_code ignored;
        // The overload with an error code does not throw when the delete fails, so a leftover
        // folder cannot fail the test.
        fs::remove_all(root, ignored);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The path may name folders that do not exist yet, such as templates, and a stream would
        // not create them.
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }

    fs::path root;
};

TEST_F(SceneMarkersTest, TemplatesCarryTheMarkersAndTheToolWiring) {
    Write("templates/Label.json", R"({"template": {"name": "Label"}})");
    // Fields refer to children by id, not by name. One id can serve fields of different kinds:
    // "front" fills both an image list and canvasFront, and "shot" fills the camera and an entry
    // of the list to order. prefabText instead names another template, written above, by its path
    // without the extension.
    Write("templates/Tools.json", R"({"template": {
      "name": "Tools",
      "components": [
        {"type": "DataObject"}, {"type": "DebuggingManager"}, {"type": "DebuggingHelper"},
        {"type": "ReOrderChilds", "fields": {"_listToOrder": ["shot", "caption"]}},
        {"type": "ThumbnailCreator", "fields": {
          "screenShotCamera": "shot", "texts": ["caption"], "imagesForeground": ["front"],
          "imagesBackground": [], "canvasFront": "front", "prefabText": "templates/Label"}}],
      "children": [
        {"name": "Shot", "id": "shot", "components": [{"type": "Camera"}]},
        {"name": "Caption", "id": "caption", "components": [{"type": "Text"}]},
        {"name": "Front", "id": "front", "components": [{"type": "Image"}]}]}})");

    auto* tools = engine::Instantiate(engine::Resources::Load<engine::ObjectTemplate>("templates/Tools"));
    ASSERT_NE(tools, nullptr);
    EXPECT_NE(tools->GetComponent<DataObject>(), nullptr);
    EXPECT_NE(tools->GetComponent<DebuggingManager>(), nullptr);
    EXPECT_NE(tools->GetComponent<DebuggingHelper>(), nullptr);
    auto* order = tools->GetComponent<ReOrderChilds>();
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->_listToOrder.size(), 2u);
    // The second entry is checked because it shows that the list keeps the order written in the
    // template.
    EXPECT_EQ(order->_listToOrder[1]->name, "Caption");

    auto* thumbnails = tools->GetComponent<ThumbnailCreator>();
    ASSERT_NE(thumbnails, nullptr);
    ASSERT_TRUE(thumbnails->screenShotCamera);
    EXPECT_EQ(thumbnails->screenShotCamera->gameObject->name, "Shot");
    ASSERT_EQ(thumbnails->texts.size(), 1u);
    EXPECT_EQ(thumbnails->texts[0]->gameObject->name, "Caption");
    ASSERT_EQ(thumbnails->imagesForeground.size(), 1u);
    EXPECT_TRUE(thumbnails->imagesBackground.empty());
    EXPECT_EQ(thumbnails->canvasFront->name, "Front");
    ASSERT_NE(thumbnails->prefabText, nullptr);
    // A type or field that the loader reported as unknown would show up here, even if the checks
    // above passed.
    EXPECT_FALSE(Log().Contains("unknown"));
}

} // namespace
} // namespace Tallowick::Wrenfall
