/*
 * Completes transitions without showing anything: StartInTransition and StartOutTransition each
 * post their own completion callback through the host, with no delay of their own. The other six
 * rows have no handler and are only recorded.
 */
#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "jni/TWNativeTransitionAdapterJni.h"

namespace host {

void DefineNativeTransitionAdapter(Host& host) {
    const std::vector<JavaLayer::Row> methods = {
        {"ShowTransitionView", "()V"},
        {"HideTransitionView", "()V"},
        {"AddTransitionViewToWindow", "(Ljava/lang/String;)V"},
        {"StartInTransition", "()V", [&host] { host.Post(&tarnwick::nativeInTransitionCompleted); }},
        {"StartOutTransition", "()V", [&host] { host.Post(&tarnwick::nativeOutTransitionCompleted); }},
        {"PushCustomViewToFront", "()V"},
        {"RemoveTransitionView", "()V"},
        {"UpdateLoadingTipsText", "(Ljava/lang/String;)V"},
    };
    host.GetJava().Define("com/velisto/vlsjavalib/TWNativeTransitionAdapter", methods);
}

} // namespace host
