#pragma once
// The client's copy of the game server's clock during a match. Time stamps
// go to the server in a burst of five and then every 10.5 s; the reply with
// the lowest latency of the first five fixes the offset for the whole match.
// The copy advances every frame, counts down to the server's start time,
// runs the match timer, and returns the player to the menu after 70 s
// without a reply. Times are UTC milliseconds from an injectable clock.
//
// The silence check runs from the first stamp, not only once synchronised:
// a server that answers fewer than five stamps must not leave the player
// waiting for ever.

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.hpp"
#include "engine/Coroutine.hpp"

namespace Tallowick::Wrenfall {

class NetworkingUIManager;

class NetworkTime : public engine::Behaviour {
public:
    using UtcClock = std::function<double()>;

    static constexpr float FirstStampDelaySeconds = 0.5f;
    static constexpr float BurstStampGapSeconds = 0.2f;
    static constexpr float RegularStampGapSeconds = 10.0f;
    static constexpr const char* MenuSceneName = "FinalMainMenu";

    // Null until one is created, and again once it is destroyed.
    static NetworkTime* Instance();
    // Milliseconds since 1970-01-01 UTC; the system clock unless replaced (tests).
    static double UtcNowMs();
    static void SetUtcClock(UtcClock clock);

    // The server clock and the match end, in UTC milliseconds.
    double serverClock = 0.0;
    int latency = 0;
    int roundTrip = 0;
    bool isTimedMatch = true;
    int maxMatchTimeInMs = 300000;
    int maxTimeStampToServer = 5;
    int currentTimeStampIndex = 0;
    std::vector<int> latenciesArray;
    std::vector<int> timeDeltasArray;
    int latenciesAndTimeDeltasArrayCounter = 0;
    bool didClockSyncedWithServer = false;
    bool isThisFrameGotTimeUpdated = false;
    bool isGameStartTimeBeenSet = false;
    double gameStartTime = 0.0;
    bool hasFinishedGameStartCountDown = false;
    bool clockStarted = false;
    double endTime = 0.0;
    bool hasGameEnded = false;
    float timeBetweenLastReceivedServerMessage = 0.0f;
    float maxTimeToKickPlayerOutWhenNoMessageReceived = 70.0f;
    std::vector<std::function<void()>> FinishedSyncTimeAction;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void StartTimeSyncProcess();
    void CalculateTimeDelta(double clientTimeValue, double serverTimeValue);
    void StartGameStartCountDown(double startTimeMs);
    void SetMaxMatchTime(int ms);
    int GetServerLatency() const { return latency; }

    // "m : ss" of a time left in milliseconds.
    static std::string TimerText(double remainingMs);
    // What the start countdown shows with that many milliseconds left: left / 1000 + 1.
    static std::string CountdownText(long long leftMs);

private:
    engine::Routine StampRoutine();
    void SendStamp();
    void StartTheGameCountDown();
    void SilenceCheck();
    void MatchTimer();
    void StartCountdown();
    NetworkingUIManager* Hud();

    bool stampsStarted = false;
    bool kickedForSilence = false;
    bool loggedNoHud = false;
    engine::Coroutine stampRoutine;
};

} // namespace Tallowick::Wrenfall
