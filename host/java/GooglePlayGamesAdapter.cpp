/*
 * Registers six game-services methods with the Java layer by name and JNI signature alone. None
 * has a handler, so a call to one is recorded by JavaLayer and has no further effect here.
 */
#include "host/Host.h"
#include "host/java/JavaClasses.h"

namespace host {

void DefineGooglePlayGamesAdapter(Host& host) {
    const std::vector<JavaLayer::Row> methods = {
        {"LoginPlatformGameServices", "()V"},
        {"ShowPlatformAchievements", "()V"},
        {"SyncWithGameServices", "()V"},
        {"UpdateUserLeaderboard", "(Ljava/lang/String;J)V"},
        {"UpdateUserAchievement", "(Ljava/lang/String;I)V"},
        {"ShowPlatformSpecificLeaderboard", "(Ljava/lang/String;)V"},
    };
    host.GetJava().Define("com/velisto/vlsjavalib/GooglePlayGamesAdapter", methods);
}

} // namespace host
