#include "jni/GooglePlayGamesAdapterJni.h"

#include "engine/java/JavaBridge.h"
#include "services/device/TWSocialGameEventAdapter.h"

namespace tarnwick {
namespace {

constexpr engine::java::JavaClass kJava(TWSocialGameEventAdapter::mGameJavaBridgeClass);

} // namespace

void SignInJni() { kJava.Call("LoginPlatformGameServices", "()V"); }

void ShowAchievementsJni() { kJava.Call("ShowPlatformAchievements", "()V"); }

void SyncWithGameServicesJni() { kJava.Call("SyncWithGameServices", "()V"); }

void ReportScoreJni(const std::string& board, std::int64_t score) {
    kJava.Call("UpdateUserLeaderboard", "(Ljava/lang/String;J)V", board, score);
}

void ReportAchievementJni(const std::string& achievement, int value) {
    kJava.Call("UpdateUserAchievement", "(Ljava/lang/String;I)V", achievement, value);
}

void ShowLeaderBoardJni(const std::string& board) {
    kJava.Call("ShowPlatformSpecificLeaderboard", "(Ljava/lang/String;)V", board);
}

} // namespace tarnwick
