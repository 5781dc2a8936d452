// Reads each input as a player-service reply both ways: wherever the fast reading gives members, the JSON reader's
// tree must give the same ones.

#include "engine/base/AutoreleasePool.h"
#include "engine/base/EngineDictionary.h"
#include "foundation/VLSJSONParser.h"
#include "net/rpc/ReplyReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace velisto;

namespace {

bool Same(const ReplyMembers& fast, const ReplyMembers& tree) {
    return fast.result == tree.result && fast.hashKey == tree.hashKey && fast.hasError == tree.hasError &&
           VLSJSONParser::GetJsonString(fast.orders) == VLSJSONParser::GetJsonString(tree.orders);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AutoreleasePool pool;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<ReplyMembers> fast = ReplyReader::ReadFast(text);
    if (!fast) return 0;
    ReplyMembers tree;
    if (ReplyReader::ReadAsTree(text, tree) != ReplyReader::Shape::Members || !Same(*fast, tree)) {
        std::fprintf(stderr, "the fast reading differs from the tree's: %.*s\n", static_cast<int>(size),
                     reinterpret_cast<const char*>(data));
        std::abort();
    }
    return 0;
}
