#include "host/Host.h"
#include "host/java/JavaClasses.h"

namespace host {

void DefineFacebookManager(Host& host) {
    const std::vector<JavaLayer::Row> methods = {
        {"IsLoggedIn", "()Z", false},
        {"GetUserID", "()Ljava/lang/String;", ""},
        {"GetFirstName", "()Ljava/lang/String;", ""},
        {"GetLastName", "()Ljava/lang/String;", ""},
        {"GetUserName", "()Ljava/lang/String;", ""},
        {"GetGender", "()Ljava/lang/String;", ""},
        {"GetEmail", "()Ljava/lang/String;", ""},
        {"GetFriendsCount", "()I", 0},
        {"SetUserId", "(Ljava/lang/String;)V"},
        {"FbLogEvent", "([Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;D)V"},
        {"FbLogPurchase", "(DLjava/lang/String;Ljava/lang/String;)V"},
    };
    host.GetJava().Define("com/velisto/vlsjavalib/TWFacebookManager", methods);
}

} // namespace host
