#include "jni/TWFacebookManagerJni.h"

#include "engine/base/Log.h"
#include "engine/java/JavaBridge.h"

namespace tarnwick {
namespace {

constexpr engine::java::JavaClass kJava("com/velisto/vlsjavalib/TWFacebookManager");

} // namespace

bool TWIsLoggedInJni() {
    engine::Log("[VLSFB] TWIsLoggedInJni");
    return kJava.Call<bool>("IsLoggedIn", "()Z");
}

std::string TWGetUserIDJni() { return kJava.Call<std::string>("GetUserID", "()Ljava/lang/String;"); }

std::string TWGetFirstNameJni() { return kJava.Call<std::string>("GetFirstName", "()Ljava/lang/String;"); }

int TWGetFriendsCountJni() { return kJava.Call<int>("GetFriendsCount", "()I"); }

std::string TWGetEmailJni() { return kJava.Call<std::string>("GetEmail", "()Ljava/lang/String;"); }

void FbLogEventJni(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                   const std::string& name, double valueToSum) {
    kJava.Call("FbLogEvent", "([Ljava/lang/String;[Ljava/lang/String;Ljava/lang/String;D)V", keys, values, name,
               valueToSum);
}

void FbLogPurchaseJni(double value, const std::string& currency, const std::string& content) {
    kJava.Call("FbLogPurchase", "(DLjava/lang/String;Ljava/lang/String;)V", value, currency, content);
}

std::string TWGetLastNameJni() { return kJava.Call<std::string>("GetLastName", "()Ljava/lang/String;"); }

std::string TWGetUserNameJni() { return kJava.Call<std::string>("GetUserName", "()Ljava/lang/String;"); }

std::string TWGetGenderJni() { return kJava.Call<std::string>("GetGender", "()Ljava/lang/String;"); }

void SetUserIdJni(const std::string& playerId) { kJava.Call("SetUserId", "(Ljava/lang/String;)V", playerId); }

} // namespace tarnwick
