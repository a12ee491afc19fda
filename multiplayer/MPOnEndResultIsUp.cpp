/*
 * Each time it is enabled, it switches off the listed canvases around the kept one.
 */
#include "multiplayer/MPOnEndResultIsUp.hpp"

#include "engine/GameObject.hpp"
#include "engine/content/TypeBuilder.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration =
    engine::Register<MPOnEndResultIsUp>("MPOnEndResultIsUp").Field("allCanvas", &MPOnEndResultIsUp::allCanvas);
} // namespace

void MPOnEndResultIsUp::OnEnable() {
    // The kept index is passed over, not switched on; a list of five or fewer has no kept entry.
    for (size_t i = 0; i < allCanvas.size(); ++i)
        if (i != KeptCanvas && allCanvas[i]) allCanvas[i]->SetActive(false);
}

} // namespace Tallowick::Wrenfall
