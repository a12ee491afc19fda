/*
 * Screens match records for NaN, infinities and times too large to truncate. Each Problem overload
 * goes through its record's numbers and returns a text for the first bad one it meets, so callers
 * test for an empty result before applying anything. The checks keep no state and leave the record
 * unchanged.
 */
#include "multiplayer/MatchRecordCheck.hpp"

#include <cmath>

#include "net/messages/GameStartData.hpp"
#include "net/messages/GameUpdateData.hpp"
#include "net/messages/ServerTimeSyncData.hpp"
#include "net/messages/ShootingAngleData.hpp"
#include "net/messages/StartGameTimeData.hpp"
#include "net/messages/TeamData.hpp"

namespace Tallowick::Wrenfall {

namespace {
// Takes a float, so a wider number goes to std::isfinite directly: a finite double such as 1e300
// is outside float's range.
bool Finite(float v) { return std::isfinite(v); }
bool Finite(WireVector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

std::string Check(bool ok, const char* what) { return ok ? std::string() : std::string(what) + " is not finite"; }
} // namespace

// To be asked before the cast, since converting an out-of-range double to int64 is undefined in
// C++.
bool MatchRecordCheck::FitsWholeMilliseconds(double ms) {
    // 2^63: the first value truncation to int64 cannot hold.
    constexpr double limit = 9223372036854775808.0;
    // Both bounds are exclusive. 2^63 is one past the largest int64; -2^63 would fit but is
    // refused as well.
    return std::isfinite(ms) && ms > -limit && ms < limit;
}

std::string MatchRecordCheck::Problem(const WireVector2& position) { return Check(Finite(position), "a position"); }

// One bad value anywhere rejects the whole update, and the text names only the kind of entry, not
// which one.
std::string MatchRecordCheck::Problem(const GameUpdateData& data) {
    for (const PlayerUpdateDataArray& block : data.PlayerUpdateDataArrays) {
        for (const PlayerUpdateData& up : block.PlayerUpdateDatas) {
            if (!Finite(up.EulerAnglesY) || !Finite(up.Position) || !Finite(up.MovedBallonPosition))
                return "a player state is not finite";
            for (const AnimatorTypeContainer& c : up.PlayerAnimationData.animationContainers)
                if (!Finite(c.floatValue)) return "an animation value is not finite";
            // Checked for every player state with no test of whether a shot was fired, so idle
            // shot fields must hold finite numbers too.
            const BulletSpawnData& shot = up.BulletSpawnData;
            if (!Finite(shot.BulletSpawnPointPosition) || !Finite(shot.shootAngle) || !Finite(shot.Velocity))
                return "a shot is not finite";
        }
    }
    for (const SpawnBulletServerResponse& b : data.BulletData)
        if (!Finite(b.BulletSpawnPointPosition) || !Finite(b.EulerAnglesZ) || !Finite(b.Velocity))
            return "a bullet is not finite";
    for (const PlayerHealthUpdateCommand& h : data.ServerHealthUpdates)
        if (!Finite(h.PlayersNewhealth) || !std::isfinite(h.RespawnTime) || !Finite(h.NewSpawnPos))
            return "a health command is not finite";
    for (const BalloonUpdateData& b : data.BalloonUpdateDatas)
        if (!Finite(b.Position) || !Finite(b.SwingOffset)) return "a balloon is not finite";
    return {};
}

std::string MatchRecordCheck::Problem(const GameStartData& data) {
    for (const PlayerSpawnData& p : data.Players)
        if (!Finite(p.Position)) return "a spawn position is not finite";
    return Check(std::isfinite(data.GameStartTimeInMs), "the start time");
}

std::string MatchRecordCheck::Problem(const StartGameTimeData& data) {
    // Stricter than finite: 1e19 is finite but above 2^63, about 9.22e18, so it is refused.
    return FitsWholeMilliseconds(data.GameStartTimeInMs) ? std::string()
                                                         : "the start time does not fit whole milliseconds";
}

std::string MatchRecordCheck::Problem(const ServerTimeSyncData& data) {
    return FitsWholeMilliseconds(data.ClientTimeValue) && FitsWholeMilliseconds(data.ServerTimeValue)
               ? std::string()
               : "a clock time does not fit whole milliseconds";
}

std::string MatchRecordCheck::Problem(const ShootingAngleData& data) {
    return Check(Finite(data.ShootingAngle), "the shooting angle");
}

std::string MatchRecordCheck::Problem(const TeamData& data) {
    const WireVector4& c = data.TeamColour;
    // Only finiteness is tested; the components are not held to a colour range.
    return Check(Finite(c.x) && Finite(c.y) && Finite(c.z) && Finite(c.w), "the team colour");
}

} // namespace Tallowick::Wrenfall
