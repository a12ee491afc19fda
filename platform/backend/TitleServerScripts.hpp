#pragma once
// The title's own server-side scripts, installed in every embedded backend:
// "UpdatePlayerStats" ({"Score": kills} -> the "Score" statistic) and
// "CompleteDemoSurvey" ({"tag": segment} -> joins that segment and answers
// with "messageValue").

#include "platform/backend/ServerScriptRegistry.hpp"

namespace platform {

class TitleServerScripts {
public:
    static constexpr const char* UpdatePlayerStats = "UpdatePlayerStats";
    static constexpr const char* CompleteDemoSurvey = "CompleteDemoSurvey";
    static constexpr const char* ScoreStatistic = "Score";

    static void Register(ServerScriptRegistry& registry);
};

} // namespace platform
