/*
 * Ticks the world in equal steps until the frame count is reached or the game stops playing.
 */
#include "app/HeadlessRunner.hpp"

#include "engine/World.hpp"
#include "engine/render/Application.hpp"

namespace Tallowick::Wrenfall {

int HeadlessRunner::Run(engine::World& world, int frames) {
    int ran = 0;
    while (ran < frames && engine::Application::isPlaying) {
        world.Tick(frameSeconds);
        ++ran;
    }
    return ran;
}

} // namespace Tallowick::Wrenfall
