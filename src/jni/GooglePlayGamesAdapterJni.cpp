/*
 * Forwards sign-in, sync, achievement and leaderboard requests to the Java class that
 * TWSocialGameEventAdapter names. The calls return nothing, so a caller learns no outcome from
 * them.
 */
#include "jni/GooglePlayGamesAdapterJni.h"

#include "engine/java/JavaBridge.h"
#include "services/device/TWSocialGameEventAdapter.h"

namespace tarnwick {
namespace {

constexpr engine::java::JavaClass kSocialGameEventJava(TWSocialGameEventAdapter::mGameJavaBridgeClass);

} // namespace

void SignInJni() { kSocialGameEventJava.Call("LoginPlatformGameServices", "()V"); }

void ShowAchievementsJni() { kSocialGameEventJava.Call("ShowPlatformAchievements", "()V"); }

void SyncWithGameServicesJni() { kSocialGameEventJava.Call("SyncWithGameServices", "()V"); }

void ReportScoreJni(const std::string& board, std::int64_t score) {
    kSocialGameEventJava.Call("UpdateUserLeaderboard", "(Ljava/lang/String;J)V", board, score);
}

void ReportAchievementJni(const std::string& achievement, int value) {
    kSocialGameEventJava.Call("UpdateUserAchievement", "(Ljava/lang/String;I)V", achievement, value);
}

void ShowLeaderBoardJni(const std::string& board) {
    kSocialGameEventJava.Call("ShowPlatformSpecificLeaderboard", "(Ljava/lang/String;)V", board);
}

} // namespace tarnwick
