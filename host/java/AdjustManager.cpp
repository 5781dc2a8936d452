#include "host/Host.h"
#include "host/java/JavaClasses.h"
#include "jni/TWAdjustManagerJni.h"

namespace host {

void DefineAdjustManager(Host& host) {
    // The loading flow waits to hear the attribution; a desktop install has none to look up.
    const auto reportAttribution = [&host] { host.Post(&tarnwick::nativeAttributionUpdateCallback); };
    const std::vector<JavaLayer::Row> methods = {
        {"StartSession", "(Ljava/lang/String;IIIIII)V", reportAttribution},
        {"TrackEvent", "(Ljava/lang/String;)V"},
        {"TrackRevenueWithEvent", "(FLjava/lang/String;Ljava/lang/String;)V"},
        {"GetAtributionParameter", "(I)Ljava/lang/String;", ""},
    };
    host.GetJava().Define("com/velisto/vlsjavalib/TWAdjustManager", methods);
}

} // namespace host
