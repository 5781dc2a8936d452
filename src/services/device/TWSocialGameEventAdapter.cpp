/*
 * Hands sign-in, scores and achievements to the Java games adapter through one instance that is
 * never deleted and holds no data.
 */
#include "services/device/TWSocialGameEventAdapter.h"

#include "jni/GooglePlayGamesAdapterJni.h"

namespace tarnwick {

TWSocialGameEventAdapter* TWSocialGameEventAdapter::GetInstance() {
    static auto* const instance = new TWSocialGameEventAdapter;
    return instance;
}

void TWSocialGameEventAdapter::SignIn() { SignInJni(); }

void TWSocialGameEventAdapter::ShowAchievements() { ShowAchievementsJni(); }

void TWSocialGameEventAdapter::SyncWithGameServices() { SyncWithGameServicesJni(); }

void TWSocialGameEventAdapter::ReportScoreToGameCenter(std::int64_t score, const std::string& board) {
    // The Java call takes the board first, the reverse of this method's order.
    ReportScoreJni(board, score);
}

void TWSocialGameEventAdapter::ReportAchievement(const std::string& achievement, float, int value) {
    // The float is dropped; Java receives only the whole-number value.
    ReportAchievementJni(achievement, value);
}

} // namespace tarnwick
