/*
 * Declares a stateless singleton through which the game signs in and reports scores and
 * achievements.
 */
#pragma once

#include "engine/base/EngineObject.h"

#include <cstdint>
#include <string>

namespace tarnwick {

/// The platform's game services: sign-in, scores and achievements.
class TWSocialGameEventAdapter : public EngineObject {
public:
    static constexpr const char* mGameJavaBridgeClass = "com/velisto/vlsjavalib/GooglePlayGamesAdapter";

    static TWSocialGameEventAdapter* GetInstance();

    void SignIn();
    void ShowAchievements();
    void SyncWithGameServices();
    void ReportScoreToGameCenter(std::int64_t score, const std::string& board);
    // The percentage has no effect here; progress has to be given in `value`, which is what gets
    // reported.
    void ReportAchievement(const std::string& achievement, float percentage, int value);
};

} // namespace tarnwick
