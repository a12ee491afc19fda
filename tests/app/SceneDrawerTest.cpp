/*
 * Draws small worlds into a 200x100 PNG and checks single pixels of the file after it is read
 * back. A test places a camera and objects, lets Shoot run a SceneDrawer through ScreenshotWriter,
 * and then compares At(x, y) with the colours it expects. The loaded surface stays in picture_
 * between Shoot and TearDown, so a second Shoot in one test must free the first surface
 * beforehand. With the camera at x = cx and y = 0, a world point (x, y) lands at column 100 + 10 *
 * (x - cx) and row 50 - 10 * y, which is where the pixel numbers come from.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/SceneDrawer.hpp"
#include "app/ScreenshotWriter.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "support/WorldFixture.hpp"

namespace fs = std::filesystem;

namespace {

using Tallowick::Wrenfall::SceneDrawer;
using Tallowick::Wrenfall::ScreenshotWriter;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

// Lets a failed EXPECT_EQ print the colours as numbers instead of raw bytes. It has to live in the
// same namespace as Rgb, because GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << "," << c.g << "," << c.b << ")"; }

// A small picture: 200x100 pixels through a camera of size 5 puts 10 pixels
// on a world unit, with the world origin at pixel (100, 50).
class SceneDrawerTest : public support::WorldFixture {
protected:
    // The pixel numbers in the tests depend on this size together with the camera size of 5, so
    // changing one means recomputing them.
    static constexpr int width = 200;
    static constexpr int height = 100;

    void SetUp() override {
        WorldFixture::SetUp();
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time from
        // writing to the same shot.png.
        folder_ = fs::temp_directory_path() / ("wrenfall-shot-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(folder_);
        // The screen size is static and so shared by the whole process. It must match the size
        // passed to the writer, because UI rectangles are expected in screen pixels, and TearDown
        // resets it for the tests that follow.
        engine::Screen::width = width;
        engine::Screen::height = height;
    }
    // Also runs after a failed ASSERT in the test body, when picture_ may still be null.
    void TearDown() override {
        if (picture_) SDL_FreeSurface(picture_);
        engine::Screen::Reset();
        // With an error code, remove_all reports a failed deletion here instead of throwing out of
        // the teardown.
        std::error_code ec;
        fs::remove_all(folder_, ec);
        WorldFixture::TearDown();
    }

    engine::Camera* MakeCamera(engine::Vector3 at, engine::Color background) {
        engine::GameObject* o = Create("Main Camera");
        o->tag = "MainCamera";
        o->transform->SetPosition(at);
        auto* camera = o->AddComponent<engine::Camera>();
        // Half the visible height in world units: 10 units over 100 pixels gives 10 pixels per
        // unit.
        camera->orthographicSize = 5.0f;
        camera->backgroundColor = background;
        return camera;
    }

    // The position is the centre of the sprite: at x = -3 with width 2 it spans world x -4..-2,
    // columns 60..80. No picture is assigned, and the tests expect a plain rectangle of the given
    // colour.
    engine::SpriteRenderer* MakeSprite(engine::Vector3 at, engine::Vector2 size, engine::Color color) {
        engine::GameObject* o = Create("Sprite");
        o->transform->SetPosition(at);
        auto* s = o->AddComponent<engine::SpriteRenderer>();
        s->size = size;
        s->color = color;
        return s;
    }

    // Draws, saves, and reads the PNG back.
    void Shoot(SceneDrawer& drawer) {
        // ASSERT macros can only be used in a function returning void, so the picture is handed
        // over through picture_ and not as a return value.
        const fs::path file = folder_ / "shot.png";
        ASSERT_TRUE(ScreenshotWriter::Write(World(), drawer, file, width, height));
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // RGBA32 puts the bytes in the order R, G, B, A on every byte order, whatever pixel format
        // the PNG was loaded in. At relies on that order.
        picture_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the next ASSERT, so a failed conversion does not leak the loaded surface.
        SDL_FreeSurface(loaded);
        ASSERT_NE(picture_, nullptr);
        ASSERT_EQ(picture_->w, width);
        ASSERT_EQ(picture_->h, height);
    }

    // Pixel at column x, row y (rows from the top, as in the file).
    Rgb At(int x, int y) const {
        // Rows may be padded, so the row offset uses pitch and not width * 4. At(5, 2) starts 2 *
        // pitch + 20 bytes into the pixels.
        const auto* row = static_cast<const std::uint8_t*>(picture_->pixels) + y * picture_->pitch;
        const std::uint8_t* p = row + x * 4;
        // Alpha, the fourth byte, is left out of the comparison.
        return {p[0], p[1], p[2]};
    }

    fs::path folder_;
    // Owned by the fixture; null until a Shoot has converted its picture.
    SDL_Surface* picture_ = nullptr;
};

const Rgb kRed{255, 0, 0};
const Rgb kBlue{0, 0, 255};
const Rgb kBlack{0, 0, 0};

TEST_F(SceneDrawerTest, SpritesLandWhereTheCameraPutsThem) {
    MakeCamera({0.0f, 0.0f, -10.0f}, engine::Color::black);
    MakeSprite({-3.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, engine::Color::red);  // pixels x 60..80, rows 40..60
    MakeSprite({4.0f, 2.0f, 0.0f}, {1.0f, 1.0f}, engine::Color::blue);  // pixels x 135..145, rows 25..35
    SceneDrawer drawer;
    drawer.showColliders = false;
    Shoot(drawer);
    EXPECT_EQ(At(70, 50), kRed);
    // The probes keep one to three pixels away from an edge, so the rounding of that edge does not
    // decide the result.
    EXPECT_EQ(At(61, 41), kRed);
    EXPECT_EQ(At(78, 58), kRed);
    EXPECT_EQ(At(57, 50), kBlack);
    EXPECT_EQ(At(83, 50), kBlack);
    EXPECT_EQ(At(140, 30), kBlue);
    EXPECT_EQ(At(140, 38), kBlack);  // below the blue one: y grows up in the world
    // Row 70 is where the blue sprite would appear if world y were not flipped: 50 + 10 * 2.
    EXPECT_EQ(At(140, 70), kBlack);
    EXPECT_EQ(At(5, 5), kBlack);
}

TEST_F(SceneDrawerTest, CameraPositionMovesTheViewAndHigherSortingOrderDrawsOnTop) {
    // The camera stands at the same x as both sprites, so they land around column 100. A view that
    // ignored the camera position would put them around column 200, at the picture's edge.
    MakeCamera({10.0f, 0.0f, -10.0f}, engine::Color::black);
    auto* front = MakeSprite({10.0f, 0.0f, 0.0f}, {2.0f, 2.0f}, engine::Color::blue);
    // Blue is created first, so drawing in creation order would hide it under the larger red
    // sprite. Only the sorting order can bring it to the front.
    front->sortingOrder = 5;
    MakeSprite({10.0f, 0.0f, 0.0f}, {4.0f, 4.0f}, engine::Color::red);
    SceneDrawer drawer;
    drawer.showColliders = false;
    Shoot(drawer);
    EXPECT_EQ(At(100, 50), kBlue);
    // Red spans columns 80..120 and blue 90..110, so columns 85 and 115 show red alone.
    EXPECT_EQ(At(85, 50), kRed);
    EXPECT_EQ(At(115, 50), kRed);
}

TEST_F(SceneDrawerTest, ColliderOutlinesAndDefaultCamera) {
    // No camera: size 5 at the origin, the engine's default background.
    engine::GameObject* box = Create("Box");
    box->transform->SetPosition({2.0f, 0.0f, 0.0f});
    box->AddComponent<engine::BoxCollider2D>()->size = {4.0f, 2.0f};  // pixels x 100..140, rows 40..60
    SceneDrawer drawer;
    const Rgb background{49, 77, 121};
    Shoot(drawer);
    // The first picture is taken with showColliders untouched. The five columns around the box's
    // left edge at 100 must all be background.
    for (int x = 98; x <= 102; ++x) EXPECT_EQ(At(x, 50), background) << "outlines start off";

    drawer.showColliders = true;
    // Shoot overwrites picture_ without freeing it, so the first surface has to go here. Resetting
    // it to null keeps TearDown from freeing it twice if the second Shoot fails early.
    SDL_FreeSurface(picture_);
    picture_ = nullptr;
    Shoot(drawer);
    // Converts the colour from 0..1 to 0..255, rounding to the nearest value: a channel of 0.5
    // gives 127.5 + 0.5 = 128.
    const Rgb outline{static_cast<int>(SceneDrawer::colliderColor.r * 255 + 0.5f),
                      static_cast<int>(SceneDrawer::colliderColor.g * 255 + 0.5f),
                      static_cast<int>(SceneDrawer::colliderColor.b * 255 + 0.5f)};
    EXPECT_EQ(At(120, 50), background);  // inside: outline only
    EXPECT_EQ(At(5, 5), background);
    bool leftEdge = false, topEdge = false;
    // The edge is searched for within two pixels of column 100, and the top edge likewise around
    // row 40, so the test does not fix the exact column or row the line is drawn in.
    for (int x = 98; x <= 102; ++x) leftEdge = leftEdge || At(x, 50) == outline;
    for (int y = 38; y <= 42; ++y) topEdge = topEdge || At(120, y) == outline;
    EXPECT_TRUE(leftEdge);
    EXPECT_TRUE(topEdge);
}

TEST_F(SceneDrawerTest, UiImagesDrawInScreenPixelsWithTheirFillAmount) {
    MakeCamera({0.0f, 0.0f, -10.0f}, engine::Color::black);
    engine::GameObject* canvasObject = Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* bar = Create("Bar");
    auto* rt = bar->AddComponent<engine::RectTransform>();
    bar->transform->SetParent(canvasObject->transform, false);
    // Lower-left quarter of the screen: x 0..100, rows 50..100.
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {0.5f, 0.5f};
    // With a zero sizeDelta the rectangle is exactly the area between the anchors, here half the
    // width and half the height of the canvas.
    rt->sizeDelta = {0.0f, 0.0f};
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* image = bar->AddComponent<engine::Image>();
    image->color = engine::Color::red;
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    // Half of the 100 columns are filled: red is expected in 0..50, and the rest of the rectangle
    // stays unpainted.
    image->fillAmount = 0.5f;
    SceneDrawer drawer;
    Shoot(drawer);
    EXPECT_EQ(At(25, 75), kRed);
    EXPECT_EQ(At(75, 75), kBlack); // past the fill
    // UI coordinates count from the bottom and rows from the top, so the lower-left rectangle must
    // not show in row 25.
    EXPECT_EQ(At(25, 25), kBlack); // upper half of the screen
    EXPECT_EQ(At(150, 75), kBlack);
}

TEST_F(SceneDrawerTest, MasksClipTheirSubtreeToTheOverlapOfTheirRectanglesAndNothingElse) {
    MakeCamera({0.0f, 0.0f, -10.0f}, engine::Color::black);
    engine::GameObject* canvasObject = Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    // A rectangle of screen pixels (origin lower left) under `parent`, with an image when a colour is given.
    auto place = [&](engine::GameObject* parent, float x, float y, float w, float h, const engine::Color* color) {
        engine::GameObject* o = Create("Box");
        auto* rt = o->AddComponent<engine::RectTransform>();
        o->transform->SetParent(parent->transform, false);
        // With anchors and pivot all at the lower left, sizeDelta is the plain size and the
        // position is that of the lower-left corner.
        rt->anchorMin = rt->anchorMax = rt->pivot = {0.0f, 0.0f};
        rt->sizeDelta = {w, h};
        // Sets the position on the screen, not relative to the parent. A child placed at (0, 0)
        // under the inner box therefore starts at the screen's corner and not at column 120.
        rt->SetPosition({x, y, 0.0f});
        if (color) o->AddComponent<engine::Image>()->color = *color;
        return o;
    };
    const engine::Color red = engine::Color::red, blue = engine::Color::blue, green = engine::Color::green;
    // The outer mask covers columns 40..160 and y 20..80, which is rows 20..80 as well.
    engine::GameObject* outer = place(canvasObject, 40, 20, 120, 60, nullptr);
    outer->AddComponent<engine::RectMask2D>();
    // Covers the whole screen, so any black pixel near it is the work of the clip and not of the
    // image's own size.
    place(outer, 0, 0, 200, 100, &red);
    // The inner mask covers columns 120..200 at full height. Its overlap with the outer one is
    // columns 120..160, rows 20..80, and only there may blue appear.
    engine::GameObject* inner = place(outer, 120, 0, 80, 100, nullptr);
    inner->AddComponent<engine::RectMask2D>();
    place(inner, 0, 0, 200, 100, &blue);
    // Drawn after the masks, so it shows that the clip is lifted again.
    place(canvasObject, 0, 0, 20, 100, &green);
    SceneDrawer drawer;
    Shoot(drawer);
    EXPECT_EQ(At(50, 50), kRed);
    // Left of the outer mask, which starts at column 40.
    EXPECT_EQ(At(30, 50), kBlack);
    // Row 10 is y 90, above the outer mask's top at 80.
    EXPECT_EQ(At(100, 10), kBlack);
    EXPECT_EQ(At(140, 50), kBlue);
    EXPECT_EQ(At(170, 50), kBlack) << "inside the inner mask but outside the outer one";
    // The parentheses are needed because the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(At(10, 50), (Rgb{0, 255, 0}));
}

TEST_F(SceneDrawerTest, WorldSpaceCanvasesDrawThroughTheCamera) {
    MakeCamera({1.0f, 0.0f, -10.0f}, engine::Color::black);
    engine::GameObject* canvasObject = Create("HealthBar_Canvas");
    auto* canvasRect = canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::WorldSpace;
    // 200 x 100 canvas units at a hundredth: 2 x 1 world units around (3, 1).
    canvasRect->sizeDelta = {200.0f, 100.0f};
    // The scale turns canvas units into world units: 200 * 0.01 = 2 wide and 100 * 0.01 = 1 high.
    canvasObject->transform->SetLocalScale({0.01f, 0.01f, 1.0f});
    canvasObject->transform->SetPosition({3.0f, 1.0f, 0.0f});
    engine::GameObject* bar = Create("FullHealthBig");
    auto* rt = bar->AddComponent<engine::RectTransform>();
    bar->transform->SetParent(canvasObject->transform, false);
    rt->anchorMin = {0.0f, 0.0f};
    // Anchors at both corners with a zero sizeDelta stretch the bar over the whole canvas.
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* image = bar->AddComponent<engine::Image>();
    image->color = engine::Color::red;
    image->type = engine::Image::Type::Filled;
    image->fillMethod = engine::Image::FillMethod::Horizontal;
    // Filled from world x 2 to 3, which is columns 110..120; columns 120..130 stay black.
    image->fillAmount = 0.5f;
    Step(1);
    SceneDrawer drawer;
    drawer.showColliders = false;
    Shoot(drawer);
    // World x 2..4, y 0.5..1.5 seen from x = 1: pixels x 110..130, rows 35..45; half filled.
    EXPECT_EQ(At(115, 40), kRed);
    EXPECT_EQ(At(125, 40), kBlack);
    EXPECT_EQ(At(105, 40), kBlack);
    // Row 30 lies above the bar's top edge at row 35.
    EXPECT_EQ(At(115, 30), kBlack);
}

TEST_F(SceneDrawerTest, LabelsAreDrawnInsideTheirRectangle) {
    MakeCamera({0.0f, 0.0f, -10.0f}, engine::Color::black);
    engine::GameObject* canvasObject = Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::GameObject* label = Create("Label");
    auto* rt = label->AddComponent<engine::RectTransform>();
    label->transform->SetParent(canvasObject->transform, false);
    // Right half of the screen: x 100..200.
    rt->anchorMin = {0.5f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    rt->sizeDelta = {0.0f, 0.0f};
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "<b>HH</b>";
    text->fontSize = 40;
    text->alignment = engine::TextAnchor::MiddleCenter;
    SceneDrawer drawer;
    Shoot(drawer);
    // Counts bright pixels instead of comparing glyph shapes, so the test does not depend on how
    // the font is rasterised. The black background has red 0 and never counts.
    int lit = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y).r > 128) {
                ++lit;
                EXPECT_GE(x, 100) << "text outside its rectangle at " << x << "," << y;
            }
    // Without a minimum, a label that is not drawn at all would pass the loop above.
    EXPECT_GT(lit, 50);
}

TEST_F(SceneDrawerTest, LinesAndParticles) {
    MakeCamera({0.0f, 0.0f, -10.0f}, engine::Color::black);
    auto* line = Create("Line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-4.0f, -3.0f, 0.0f}, {4.0f, -3.0f, 0.0f}}); // row 80, x 60..140
    // Four pixels thick, so the line covers about rows 78..82 and row 85 is clear of it.
    line->SetWidth(0.4f);
    line->startColor = line->endColor = engine::Color::red;
    auto* particles = Create("Sparks")->AddComponent<engine::ParticleSystem>();
    // Stops the system's own emission and removes live particles, so that the spark set below is
    // the only one in the picture.
    particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    engine::Particle spark;
    spark.position = {0.0f, 3.0f, 0.0f}; // pixel (100, 20)
    // Five pixels across, centred on row 20, so row 30 must stay black.
    spark.startSize = 0.5f;
    spark.startColor = engine::Color::blue;
    // Equal remaining and start lifetimes make the spark newly born, with its whole life ahead.
    spark.remainingLifetime = spark.startLifetime = 1.0f;
    particles->SetParticles({spark});
    SceneDrawer drawer;
    Shoot(drawer);
    EXPECT_EQ(At(100, 80), kRed);
    EXPECT_EQ(At(100, 85), kBlack);
    EXPECT_EQ(At(50, 80), kBlack);
    EXPECT_EQ(At(100, 20), kBlue);
    EXPECT_EQ(At(100, 30), kBlack);
}

TEST_F(SceneDrawerTest, ModelsAreBoxesInTheirMaterialsColourWhicheverWayTheyFace) {
    MakeCamera({0.0f, 0.0f, -10.0f}, engine::Color::black);
    engine::GameObject* enemy = Create("Enemy");
    enemy->transform->SetPosition({-3.0f, 0.0f, 0.0f});
    // Facing +x, as grounded enemies do: the box still shows across the screen.
    enemy->transform->SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto* body = enemy->AddComponent<engine::SkinnedMeshRenderer>();
    // Turned by 90 degrees, a true projection would show the depth of 1, columns 65..75. The red
    // expected at column 62 means the drawer keeps the width of 2.
    body->localSize = {2.0f, 2.0f, 1.0f};
    auto red = std::make_shared<engine::Material>();
    red->SetMainColor(engine::Color::red);
    body->SetSharedMaterial(red);
    engine::GameObject* bare = Create("NoMaterial");
    bare->transform->SetPosition({4.0f, 0.0f, 0.0f});
    // A box here would be centred on column 140, the pixel checked at the end.
    bare->AddComponent<engine::MeshRenderer>();
    SceneDrawer drawer;
    drawer.showColliders = false;
    Shoot(drawer);
    EXPECT_EQ(At(70, 50), kRed); // world x -4..-2: pixels 60..80
    EXPECT_EQ(At(62, 42), kRed);
    EXPECT_EQ(At(57, 50), kBlack);
    EXPECT_EQ(At(140, 50), kBlack) << "no material, nothing drawn";
}

TEST_F(SceneDrawerTest, UnwritableFileIsReportedNotThrown) {
    SceneDrawer drawer;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    EXPECT_FALSE(ScreenshotWriter::Write(World(), drawer, folder_ / "missing" / "shot.png", width, height));
    // The path is writable this time; the zero width alone must make the call return false.
    EXPECT_FALSE(ScreenshotWriter::Write(World(), drawer, folder_ / "shot.png", 0, height));
    EXPECT_TRUE(Log().Contains("Screenshot"));
}

} // namespace
