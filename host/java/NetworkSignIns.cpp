#include "host/java/NetworkSignIns.h"

#include "host/Host.h"
#include "server/DevServer.h"
#include "server/SocialNetwork.h"

namespace host {
namespace {

/// The vendor id by which the device is known to the server, as the app reads it.
std::string VendorId(Host& host) {
    const auto answer = host.GetJava().CallStatic(
        {"com/velisto/vlsjavalib/TWGenericUtils", "GetDeviceIdentifier", "()Ljava/lang/String;"}, {});
    const std::string* id = answer ? std::get_if<std::string>(&*answer) : nullptr;
    return id ? *id : std::string();
}

} // namespace

std::string NetworkSignIns::Hand(const std::string& network, const std::string& id) {
    // Held while the server is told, so that two threads' news reach it in the order kept here.
    const std::lock_guard lock(mutex);
    const auto known = told.find(network);
    if (known != told.end() && known->second == id) return id;
    const std::string device = VendorId(host);
    if (device.empty()) return id;
    host.GetServer().WithWorld([&](server::World& world) { server::social::SetSignIn(world, network, device, id); });
    told[network] = id;
    return id;
}

} // namespace host
