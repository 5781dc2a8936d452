/*
 * Opens the support plugin's help pages and conversations through a Java class and announces when
 * a support session begins or ends. Requests go out as single bridge calls with texts passed on
 * unparsed. Session events come in through exported functions and are posted as notifications,
 * without payload.
 */
#include "jni/TWSupportPluginJni.h"

#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSNotificationCenter.h"
#include "services/support/HelpShiftManager.h"

namespace tarnwick {
namespace {

constexpr engine::java::JavaClass kSupportPluginJava("com/velisto/vlsjavalib/TWSupportPlugin");

} // namespace

void SupportShowFAQsJni(const std::string& configuration) {
    kSupportPluginJava.Call("showFAQs", "(Ljava/lang/String;)V", configuration);
}

// Both parameters are texts, so swapping them would compile and still match the descriptor; the
// section comes first.
void SupportShowFAQSectionJni(const std::string& section, const std::string& configuration) {
    kSupportPluginJava.Call("showFAQSection", "(Ljava/lang/String;Ljava/lang/String;)V", section, configuration);
}

void SupportShowConversationJni(const std::string& configuration) {
    kSupportPluginJava.Call("showConversation", "(Ljava/lang/String;)V", configuration);
}

void SupportLoginJni(const std::string& identifier, const std::string& email, const std::string& name) {
    kSupportPluginJava.Call("login", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", identifier, email,
                            name);
}

// Has to be called before the two session notices below can be expected.
void SupportRegisterSessionDelegatesJni() { kSupportPluginJava.Call("registerSessionDelegates", "()V"); }

void SupportRegisterDeviceTokenJni(const std::string& token) {
    kSupportPluginJava.Call("registerDeviceToken", "(Ljava/lang/String;)V", token);
}

// Uses the manager's constant, so observers and this poster agree on the name.
void nativeSupportSessionBegan() { velisto::Post(HelpShiftManager::kSessionBegan); }

void nativeSupportSessionEnded() { velisto::Post(HelpShiftManager::kSessionEnded); }

} // namespace tarnwick

extern "C" {

// Only passes on to the namespaced function; the symbol has to match the Java package, class and
// method.
JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWSupportPlugin_nativeSupportSessionBegan(JNIEnv*, jclass) {
    tarnwick::nativeSupportSessionBegan();
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_TWSupportPlugin_nativeSupportSessionEnded(JNIEnv*, jclass) {
    tarnwick::nativeSupportSessionEnded();
}

} // extern "C"
