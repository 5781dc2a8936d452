/*
 * Hands each input to a data connection as a reply and aborts unless exactly one callback with a
 * payload follows, or none for the skip reply.
 */
#include "engine/base/AutoreleasePool.h"
#include "foundation/VLSNotificationCenter.h"
#include "net/http/TWHTTPResponse.h"
#include "net/rpc/JSONRPCClient.h"
#include "net/rpc/VLSDataConnectionHolder.h"
#include "server/Digests.h"
#include "server/Json.h"

#include <cstdlib>

using namespace velisto;

namespace {

constexpr char kPackageName[] = "fuzz";

void ExpectOneCallback(const std::string& reply) {
    int calls = 0;
    // Captures a local by reference, so the notifications have to be processed before this
    // function returns.
    const Callback count = Callback::Unowned([&calls](EngineObject* payload) {
        if (!payload) std::abort();
        ++calls;
    });
    // Success and failure share one callback, so the count holds whichever way the reply goes.
    MakeRef<VLSDataConnectionHolder>(count, count, "Game.getInitConfig")
        ->Response(MakeRef<tarnwick::TWHTTPResponse>(reply));
    VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
    if (calls != (reply == kDCSkip ? 0 : 1)) std::abort();
}

} // namespace

// The input is tried as a whole reply, and as the result of a well signed one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AutoreleasePool pool;
    JSONRPCClient::SetPackageName(kPackageName);
    const std::string text(data, data + size);
    ExpectOneCallback(text);
    // Signed with the package name set above, so that the digest agrees with the client's.
    ExpectOneCallback(server::WriteJson(
        server::MakeObject({{"result", text}, {"hashKey", server::ReplyDigest(text, kPackageName)}})));
    return 0;
}
