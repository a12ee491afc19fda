#pragma once
// A world with flat ground and the authored player character (its model
// carries the movement, gun and emblem emitters), a fresh audio system on the
// recording back end, and the call log read frame by frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/PCEmblemsAudio.hpp"
#include "audio/PCGunsAudio.hpp"
#include "audio/Player2DAudioManager.hpp"
#include "core/items/ItemDefinitionLoader.hpp"
#include "core/player/PlayerController.hpp"
#include "engine/LayerMask.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics2d/BoxCollider2D.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "support/WorldFixture.hpp"

namespace audiotest {

using Tallowick::Wrenfall::PlayerController;

class PlayerSoundsFixture : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        engine::Input::Reset();
        Tallowick::Wrenfall::ItemDefinitionLoader::Register();
        platform::AudioSystem::ResetInstance();
    }
    void TearDown() override {
        engine::Input::Reset();
        support::WorldFixture::TearDown();
    }

    static platform::RecordingAudioBackend& Recorder() { return *platform::AudioSystem::Instance().Recorder(); }

    // The call log since the last read, as one-line texts.
    std::vector<std::string> Fresh() {
        std::vector<std::string> texts = Recorder().Texts();
        Recorder().Clear();
        return texts;
    }
    // Only the lines beginning with prefix ("Start ", "Stop ", "Parameter ", "Global ").
    static std::vector<std::string> Only(const std::vector<std::string>& texts, const std::string& prefix) {
        std::vector<std::string> kept;
        for (const auto& t : texts)
            if (t.rfind(prefix, 0) == 0) kept.push_back(t);
        return kept;
    }

    engine::GameObject* Ground() {
        engine::GameObject* go = Create("Ground");
        go->layer = engine::LayerMask::NameToLayer("3DObject");
        go->tag = "Ground";
        go->transform->SetPosition({0.0f, -0.5f, 0.0f});
        go->AddComponent<engine::BoxCollider2D>()->size = engine::Vector2(100.0f, 1.0f);
        return go;
    }
    // The authored character standing on the ground, after one frame. Scripted, its
    // controller is off before it starts, so only the test moves its flags.
    PlayerController* ContentPlayer(bool scripted = false) {
        Ground();
        auto authored = engine::Resources::Load<engine::ObjectTemplate>("templates/Player");
        engine::GameObject* go = engine::Instantiate(authored, {0.0f, 0.9f, 0.0f}, engine::Quaternion::identity);
        PlayerController* player = go ? go->GetComponent<PlayerController>() : nullptr;
        if (!player) return nullptr;
        if (scripted) player->SetEnabled(false);
        Step(1);
        return player;
    }
    template <class T>
    static T* Emitter(PlayerController* player) {
        return player->GetComponentInChildren<T>();
    }
};

} // namespace audiotest
