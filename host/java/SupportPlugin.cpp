/*
 * Answers the app's calls for player support with a single alert. Each of the three show methods
 * posts the session's beginning and opens the alert, whose Close button reports the end; the
 * remaining methods have no handler.
 */
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "host/views/AlertView.h"
#include "jni/TWSupportPluginJni.h"

namespace host {

void DefineSupportPlugin(Host& host) {
    // An alert stands in for the screens of the support service: the session lasts until it is closed.
    const auto openSession = [&host] {
        // The alert view is looked up at each call, so it must have been added to the host by
        // then. The handler takes no arguments, so each show method opens the same alert whatever
        // section it names.
        host.Post(&tarnwick::nativeSupportSessionBegan);
        host.Find<AlertView>()->Show({"Player support",
                                      "The help centre is available in the phone and tablet apps.",
                                      {{"Close", &tarnwick::nativeSupportSessionEnded}}});
    };
    const std::vector<JavaLayer::Row> methods = {
        {"showFAQs", "(Ljava/lang/String;)V", openSession},
        {"showFAQSection", "(Ljava/lang/String;Ljava/lang/String;)V", openSession},
        {"showConversation", "(Ljava/lang/String;)V", openSession},
        {"login", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {"registerSessionDelegates", "()V"},
        {"registerDeviceToken", "(Ljava/lang/String;)V"},
    };
    host.GetJava().Define("com/velisto/vlsjavalib/TWSupportPlugin", methods);
}

} // namespace host
