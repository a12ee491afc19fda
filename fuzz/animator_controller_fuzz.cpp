// Animator controller files as the content loader meets them: any bytes are
// read as a controller, and a controller that loads is played on an animator
// with every parameter set. Bad controllers end in an error, never a crash.

#include "fuzz/FuzzScratchFolder.hpp"
#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/AnimatorController.hpp"
#include "engine/prefs/DataFolder.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::Debug::SetEchoToStderr(false);
        // An empty content folder: clip paths in the input find nothing.
        engine::DataFolder::SetContentPath(FuzzScratchFolder());
        return true;
    }();
    (void)once;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto controller = engine::AnimatorController::FromJsonText(text, "Fuzz", error);
    if (!controller) {
        if (error.empty()) __builtin_trap();
        return 0;
    }

    engine::World world;
    engine::GameObject* go = world.CreateGameObject("Model");
    auto* animator = go->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
    for (const auto& parameter : controller->parameters) {
        animator->SetTrigger(parameter.name);
        animator->SetFloat(parameter.name, 1.0f);
        animator->SetInteger(parameter.name, 1);
        animator->SetBool(parameter.name, true);
    }
    for (int frame = 0; frame < 8; ++frame) {
        animator->Advance(0.05f);
        for (int layer = 0; layer < animator->GetLayerCount(); ++layer) {
            (void)animator->GetCurrentAnimatorStateInfo(layer);
        }
    }
    for (std::size_t l = 0; l < controller->layers.size(); ++l) {
        for (const auto& state : controller->layers[l].states) {
            animator->Play(state.name, static_cast<int>(l), 0.5f);
            animator->Advance(1.0f);
        }
    }
    world.Tick(0.02f);
    return 0;
}
