#pragma once
// Outside input the match applies: a record with a number that is not
// finite, or a time that does not fit the integer it is truncated to, is
// dropped whole. Each check returns what is wrong, or an empty text.

#include <string>

namespace Tallowick::Wrenfall {

struct GameStartData;
struct GameUpdateData;
struct ServerTimeSyncData;
struct ShootingAngleData;
struct StartGameTimeData;
struct TeamData;
struct WireVector2;

class MatchRecordCheck {
public:
    static std::string Problem(const GameUpdateData& data);
    static std::string Problem(const GameStartData& data);
    static std::string Problem(const StartGameTimeData& data);
    static std::string Problem(const ServerTimeSyncData& data);
    static std::string Problem(const ShootingAngleData& data);
    static std::string Problem(const TeamData& data);
    static std::string Problem(const WireVector2& position);
    // Finite and inside the int64 range that truncation keeps.
    static bool FitsWholeMilliseconds(double ms);
};

} // namespace Tallowick::Wrenfall
