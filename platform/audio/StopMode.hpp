#pragma once

namespace platform {

enum class StopMode { ALLOW_FADEOUT, IMMEDIATE };

} // namespace platform
