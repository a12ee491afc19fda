#pragma once
// A world with an overlay canvas of the default 1280x720 screen, an event
// system and helpers to place images on it.

#include <string>

#include "engine/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/WorldFixture.hpp"

class UiFixture : public support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Input::Reset();
        engine::Screen::Reset();
        canvas = Create("Canvas")->AddComponent<engine::Canvas>();
        events = Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        engine::Input::Reset();
        WorldFixture::TearDown();
    }
    // An image whose rectangle spans the given screen pixels.
    engine::Image* AddImage(const std::string& name, float x, float y, float w, float h,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = Create(name);
        o->layer = 5;
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->SetParent(parent ? parent->transform : canvas->transform, false);
        rt->anchorMin = rt->anchorMax = engine::Vector2(0, 0);
        rt->pivot = engine::Vector2(0, 0);
        rt->sizeDelta = engine::Vector2(w, h);
        rt->SetPosition(engine::Vector3(x, y, 0));
        return o->AddComponent<engine::Image>();
    }

    engine::Canvas* canvas = nullptr;
    engine::EventSystem* events = nullptr;
};
