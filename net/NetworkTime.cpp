/*
 * Turns the replies to time stamps into a running server clock, then drives the start and end of
 * the match from it. A coroutine sends the stamps, while CalculateTimeDelta gathers latency and
 * offset samples until its arrays are full and sets serverClock from the best one. The start time
 * may arrive before or after that moment, so whichever comes second leads to
 * StartTheGameCountDown, which fixes endTime. Update checks for silence, the match end and the
 * start countdown in that order, and does nothing until stamps have started or the clock is
 * synchronised.
 */
#include "net/NetworkTime.hpp"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Debug.hpp"
#include "engine/GameObject.hpp"
#include "engine/NumberText.hpp"
#include "engine/Time.hpp"
#include "engine/content/TypeBuilder.hpp"
#include "engine/scene/SceneManager.hpp"
#include "multiplayer/ClientGameManager.hpp"
#include "multiplayer/NetworkingUIManager.hpp"
#include "net/GlobalClientManager.hpp"
#include "net/messages/Tags.hpp"
#include "net/messages/TimeSyncData.hpp"
#include "platform/realtime/RealtimeError.hpp"

namespace Tallowick::Wrenfall {

namespace {
const auto registration = engine::Register<NetworkTime>("NetworkTime")
                              .Field("isTimedMatch", &NetworkTime::isTimedMatch)
                              .Field("maxMatchTimeInMs", &NetworkTime::maxMatchTimeInMs)
                              .Field("maxTimeStampToServer", &NetworkTime::maxTimeStampToServer)
                              .Field("maxTimeToKickPlayerOutWhenNoMessageReceived",
                                     &NetworkTime::maxTimeToKickPlayerOutWhenNoMessageReceived);

engine::Ref<NetworkTime> instance;

double SystemUtcMs() {
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

NetworkTime::UtcClock& Clock() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static NetworkTime::UtcClock clock = SystemUtcMs;
    return clock;
}

// Whole milliseconds, as the clock's arithmetic keeps them.
long long Whole(double ms) { return static_cast<long long>(std::trunc(ms)); }

std::string Number(long long value) { return std::to_string(value); }
} // namespace

NetworkTime* NetworkTime::Instance() { return instance.Get(); }

double NetworkTime::UtcNowMs() { return Clock()(); }

// An empty function puts the system clock back; storing it as it is would make the next UtcNowMs
// throw.
void NetworkTime::SetUtcClock(UtcClock clock) { Clock() = clock ? std::move(clock) : UtcClock(SystemUtcMs); }

// Rounds down to whole seconds: 125900 ms gives 125 s, shown as "2 : 05". Minutes wrap at 60, so a
// full hour left reads "0 : 00".
std::string NetworkTime::TimerText(double remainingMs) {
    const long long seconds = Whole(remainingMs) / 1000;
    const long long minutes = (seconds / 60) % 60;
    const long long secondsPart = seconds % 60;
    return Number(minutes) + " : " + (secondsPart < 10 ? "0" : "") + Number(secondsPart);
}

// The added 1 keeps the last second from showing 0: 2500 ms left shows 3 and 999 ms shows 1, while
// exactly 3000 ms shows 4.
std::string NetworkTime::CountdownText(long long leftMs) { return Number(leftMs / 1000 + 1); }

// The first instance stays; a later one destroys its own game object and never takes the pointer.
void NetworkTime::Awake() {
    if (instance && instance.Get() != this) {
        Destroy(gameObject);
        return;
    }
    instance = this;
}

void NetworkTime::Start() {
    // The array size is also the number of samples needed to synchronise. A negative setting
    // becomes 0, which would otherwise turn into a huge size_t.
    latenciesArray.assign(static_cast<size_t>(std::max(maxTimeStampToServer, 0)), 0);
    timeDeltasArray.assign(static_cast<size_t>(std::max(maxTimeStampToServer, 0)), 0);
}

void NetworkTime::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the pointer to the instance that
    // stayed.
    if (instance.Get() == this) instance = nullptr;
}

// Logs a missing HUD only once, since MatchTimer asks for it every frame. Callers must still
// handle null.
NetworkingUIManager* NetworkTime::Hud() {
    NetworkingUIManager* hud = NetworkingUIManager::Instance();
    if (!hud && !loggedNoHud) {
        loggedNoHud = true;
        engine::Debug::Log("No match HUD for the clock's texts; skipped");
    }
    return hud;
}

// ---------------------------------------------------------------- stamps

void NetworkTime::StartTimeSyncProcess() {
    stampsStarted = true;
    timeBetweenLastReceivedServerMessage = 0.0f;
    // Stops the earlier routine so that a second call doesn't leave two of them sending stamps.
    StopCoroutine(stampRoutine);
    stampRoutine = StartCoroutine(StampRoutine());
}

engine::Routine NetworkTime::StampRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(FirstStampDelaySeconds);
        // Counts attempts, not replies, and the index is not reset here, so the burst runs once.
        // Later rounds wait 0.5 s, send one stamp and wait 10 s; their replies can still fill
        // samples the burst failed to get.
        while (currentTimeStampIndex < maxTimeStampToServer) {
            SendStamp();
            ++currentTimeStampIndex;
            co_await engine::WaitForSeconds(BurstStampGapSeconds);
        }
        SendStamp();
        co_await engine::WaitForSeconds(RegularStampGapSeconds);
    }
}

void NetworkTime::SendStamp() {
    GlobalClientManager* manager = GlobalClientManager::Instance();
    if (!manager) {
        engine::Debug::LogWarning("No GlobalClientManager to send the clock stamp through");
        return;
    }
    try {
        manager->Send(Message::Create(Tags::ClientSyncTimeRequest, TimeSyncData(UtcNowMs())));
    } catch (const platform::RealtimeError& e) {
        // Stamps go on whether or not one gets through; the silence check ends a dead match.
        engine::Debug::LogWarning(std::string("clock stamp not sent: ") + e.what());
    }
}

// ---------------------------------------------------------------- replies

void NetworkTime::CalculateTimeDelta(double clientTimeValue, double serverTimeValue) {
    // The result is a true round trip only if clientTimeValue is the UtcNowMs reading that went
    // out in the stamp.
    roundTrip = static_cast<int>(static_cast<double>(Whole(UtcNowMs())) - clientTimeValue);
    latency = roundTrip / 2;
    if (NetworkingUIManager* hud = NetworkingUIManager::Instance()) hud->SetPingDisplayText(std::to_string(latency));
    // Every reply restarts the silence timer, even after synchronising, when the rest of the
    // method is skipped.
    timeBetweenLastReceivedServerMessage = 0.0f;
    if (didClockSyncedWithServer) return;

    const int samples = static_cast<int>(latenciesArray.size());
    if (latenciesAndTimeDeltasArrayCounter < samples) {
        const int i = latenciesAndTimeDeltasArrayCounter;
        latenciesArray[i] = latency;
        // Assumes the reply took half the round trip. Sent at 1000, stamped 5040 by the server and
        // received at 1100: latency is 50 and the offset 50 + 5040 - 1100 = 3990, so the server
        // clock now reads 5090.
        timeDeltasArray[i] = static_cast<int>(latency + Whole(serverTimeValue) - Whole(UtcNowMs()));
        ++latenciesAndTimeDeltasArrayCounter;
    }
    // With no sample slots the clock never synchronises; going on would index an empty array.
    if (latenciesAndTimeDeltasArrayCounter < samples || samples == 0) return;

    for (int delta : timeDeltasArray) engine::Debug::Log("list of timeDeltas Array item" + std::to_string(delta));
    for (int l : latenciesArray) engine::Debug::Log("list of latencies Array item" + std::to_string(l));
    int lowest = 0;
    // The shortest trip leaves the least room for error in the halved latency. On a tie the
    // earlier sample wins: 40, 25, 25 picks index 1.
    for (int i = 1; i < samples; ++i)
        if (latenciesArray[i] < latenciesArray[lowest]) lowest = i;
    engine::Debug::Log("lowest latency index is " + std::to_string(lowest));
    const long long now = Whole(UtcNowMs());
    const int offset = timeDeltasArray[lowest];
    engine::Debug::Log("current time in mili long " + Number(now));
    engine::Debug::Log("current time delta between server and client game time is " + std::to_string(offset));
    engine::Debug::Log("current time in mili long after correction is " + Number(now + offset));
    serverClock = static_cast<double>(now + offset);
    isThisFrameGotTimeUpdated = true;
    didClockSyncedWithServer = true;
    if (isGameStartTimeBeenSet) {
        engine::Debug::Log("Finished Game has been set by server");
        StartTheGameCountDown();
    } else {
        engine::Debug::Log(
            "Finished Game has not been set by server, so let's add StartTheGameCountDown to "
            "FinishedSyncTimeAction");
        // The start time is still unknown, so the call waits in the list until
        // StartGameStartCountDown runs it. The Ref is tested first because this object may be gone
        // by then.
        FinishedSyncTimeAction.push_back([self = engine::Ref<NetworkTime>(this)] {
            if (self) self->StartTheGameCountDown();
        });
    }
}

// The time and its flag are set before the actions run, because StartTheGameCountDown derives
// endTime from gameStartTime. If the clock is not synchronised yet, CalculateTimeDelta sees the
// flag and makes that call itself.
void NetworkTime::StartGameStartCountDown(double startTimeMs) {
    gameStartTime = startTimeMs;
    isGameStartTimeBeenSet = true;
    // A copy: an action may add to the list while it runs.
    const std::vector<std::function<void()>> actions = FinishedSyncTimeAction;
    for (const auto& action : actions)
        if (action) action();
}

void NetworkTime::SetMaxMatchTime(int ms) {
    engine::Debug::Log("received maxMatchTimeInMs is " + std::to_string(ms));
    maxMatchTimeInMs = ms;
}

void NetworkTime::StartTheGameCountDown() {
    if (!isTimedMatch) return;
    // endTime is fixed only once, so a match length or start time received later does not move it.
    if (!clockStarted) {
        clockStarted = true;
        endTime = gameStartTime + maxMatchTimeInMs;
        engine::Debug::Log("End time in mili 0 " + Number(Whole(serverClock)));
        engine::Debug::Log("End time in mili " + Number(Whole(endTime)));
        engine::Debug::Log("End time in mili 1 " + Number(Whole(serverClock)));
        engine::Debug::Log("End time in mili 2 " + Number(Whole(endTime)));
    }
    if (NetworkingUIManager* hud = Hud())
        hud->SetGameEndCountdownText(Number(Whole(endTime - serverClock) / 60000 % 60) + " : 00");
}

// ---------------------------------------------------------------- every frame

void NetworkTime::Update() {
    // Either condition lets the silence check run, so it also covers the wait for the first
    // samples.
    if (hasGameEnded || (!didClockSyncedWithServer && !stampsStarted)) return;
    SilenceCheck();
    if (!didClockSyncedWithServer) return;
    MatchTimer();
    if (hasGameEnded) return;
    // This frame's delta covers time from before serverClock was set, so adding it would put the
    // clock ahead.
    if (isThisFrameGotTimeUpdated) {
        isThisFrameGotTimeUpdated = false;
        return;
    }
    // Unscaled time keeps the clock in step with the server even when the game's time scale
    // changes.
    serverClock += static_cast<double>(engine::Time::unscaledDeltaTime) * 1000.0;
    StartCountdown();
}

void NetworkTime::SilenceCheck() {
    timeBetweenLastReceivedServerMessage += engine::Time::unscaledDeltaTime;
    // The flag makes the kick happen once, though Update may run again before the menu scene
    // replaces this one.
    if (kickedForSilence || timeBetweenLastReceivedServerMessage <= maxTimeToKickPlayerOutWhenNoMessageReceived) return;
    ClientGameManager* coordinator = ClientGameManager::Instance();
    if (coordinator && coordinator->IsGameEnded()) return;
    kickedForSilence = true;
    if (coordinator) coordinator->IsGameEnded(true);
    engine::Debug::Log("you don't have internet connection");
    if (NetworkingUIManager* hud = Hud())
        hud->EnableMultiplayerErrorPanelAndSetText("Disconnect From Internet",
                                                   "Do not have Internet Connection\nBack to Menu Scene");
    engine::SceneManager::LoadScene(MenuSceneName, engine::LoadSceneMode::Single);
}

void NetworkTime::MatchTimer() {
    // The timer waits for StartCountdown to reach "Go!", so the pre-match wait is not shown as
    // match time.
    if (!isTimedMatch || !hasFinishedGameStartCountDown || !clockStarted) return;
    const double remaining = endTime - serverClock;
    ClientGameManager* coordinator = ClientGameManager::Instance();
    if (remaining <= 0.0 || (coordinator && coordinator->IsGameEnded())) {
        // Stops Update from here on, so the ending runs once, whether time ran out or the
        // coordinator had already ended the game.
        hasGameEnded = true;
        engine::Debug::Log("GAME OVER!");
        if (NetworkingUIManager* hud = Hud()) {
            hud->SetGameEndCountdownText("Game over");
            hud->SetTimeIsUpPanelVisibility(true);
        }
        if (coordinator) coordinator->SetGameIsEendedToTrue();
        return;
    }
    if (NetworkingUIManager* hud = Hud()) hud->SetGameEndCountdownText(TimerText(remaining));
}

void NetworkTime::StartCountdown() {
    if (hasFinishedGameStartCountDown || !isGameStartTimeBeenSet) return;
    NetworkingUIManager* hud = NetworkingUIManager::Instance();
    if (hud)
        hud->ChangeMatchesPlayerReadyStatePanelVisibility(false);
    else
        engine::Debug::LogError("why NetworkingUIManager.Instance will be null?");
    // Both times are cut to whole milliseconds before subtracting. The countdown goes on without a
    // HUD, since the game must still be marked as started.
    const long long left = Whole(gameStartTime) - Whole(serverClock);
    engine::Debug::Log("timeLeftToStartTheGame is " + Number(left));
    if (left <= 0) {
        // Ends this countdown and lets MatchTimer begin on the next frame.
        hasFinishedGameStartCountDown = true;
        if (hud) hud->SetGameStartCountDownText("Go!");
        if (ClientGameManager* coordinator = ClientGameManager::Instance()) coordinator->isGameStarted = true;
        return;
    }
    engine::Debug::Log("time left to start game ");
    if (hud) hud->SetGameStartCountDownText(CountdownText(left));
}

} // namespace Tallowick::Wrenfall
