#pragma once
// The match avatar as authored (its model carries the movement, gun and emblem
// emitters) on a fresh audio system over the recording back end; optionally a
// connection to the stand-in match server, so what the emitters send is read
// where the server reads it.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/items/ItemDefinitionLoader.hpp"
#include "engine/content/Instantiate.hpp"
#include "engine/physics2d/Physics2D.hpp"
#include "engine/resources/ObjectTemplate.hpp"
#include "engine/resources/Resources.hpp"
#include "multiplayer/ClientPlayerController.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/NetworkCallbacks.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/RecordingAudioBackend.hpp"
#include "support/StandInMatchServer.hpp"
#include "support/WorldFixture.hpp"

namespace audiotest {

using Tallowick::Wrenfall::ClientPlayerController;

class AvatarSoundsFixture : public support::WorldFixture {
protected:
    void SetUp() override {
        support::WorldFixture::SetUp();
        engine::Physics2D::ResetSettings();
        Tallowick::Wrenfall::ItemDefinitionLoader::Register();
        platform::AudioSystem::ResetInstance();
    }

    static platform::RecordingAudioBackend& Recorder() { return *platform::AudioSystem::Instance().Recorder(); }
    // The call log since the last read.
    std::vector<std::string> Fresh() {
        std::vector<std::string> texts = Recorder().Texts();
        Recorder().Clear();
        return texts;
    }
    static std::vector<std::string> Only(const std::vector<std::string>& texts, const std::string& prefix) {
        std::vector<std::string> kept;
        for (const auto& t : texts)
            if (t.rfind(prefix, 0) == 0) kept.push_back(t);
        return kept;
    }

    // Logged in to a stand-in match server that sends nothing of a match by itself.
    void Connect() {
        Tallowick::Wrenfall::TestSupport::StandInMatchOptions options;
        options.mapLoadedAtLogin = false;
        server_ = std::make_unique<Tallowick::Wrenfall::TestSupport::StandInMatchServer>(options);
        manager_ = Create("GlobalClientManager")->AddComponent<Tallowick::Wrenfall::GlobalClientManager>();
        manager_->localServerPort = server_->TcpPort();
        Create("NetworkCallbacks")->AddComponent<Tallowick::Wrenfall::NetworkCallbacks>();
        Step();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (manager_->PlayerId != server_->OwnId() && std::chrono::steady_clock::now() < end) {
            World().Tick(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(manager_->PlayerId, server_->OwnId());
    }

    // The authored avatar under that id (controlled here when it is the connection's).
    // Scripted, its controller is off before it starts, so only the test moves its flags.
    ClientPlayerController* Avatar(uint16_t id, bool scripted) {
        static const auto authored =
            engine::Resources::Load<engine::ObjectTemplate>("templates/multiplayer/ClientPlayer");
        engine::GameObject* go = engine::Instantiate(authored);
        auto* avatar = go ? go->GetComponent<ClientPlayerController>() : nullptr;
        if (!avatar) return nullptr;
        if (scripted) avatar->SetEnabled(false);
        avatar->Initialize(id, "Player" + std::to_string(id), engine::Vector3(id * 3.0f, 1.0f, 0.0f), 0);
        return avatar;
    }
    template <class T>
    static T* Emitter(ClientPlayerController* avatar) {
        return avatar->GetComponentInChildren<T>();
    }

    std::unique_ptr<Tallowick::Wrenfall::TestSupport::StandInMatchServer> server_;
    Tallowick::Wrenfall::GlobalClientManager* manager_ = nullptr;
};

} // namespace audiotest
