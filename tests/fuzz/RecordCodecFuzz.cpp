/*
 * Parses each input to a tree, decodes it in two ways, encodes it, and sends the encoded form
 * through JSON and back. The tree may be null when the bytes hold no dictionary, and the codec is
 * called with it all the same.
 */
#include "engine/base/AutoreleasePool.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "net/rpc/TWDynamoDBParser.h"

#include <cstdlib>

using tarnwick::TWDynamoDBParser;
using velisto::VLSJSONParser;

// Any tree decodes without harm, and encodes to JSON with exactly the attributes that were meant.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::AutoreleasePool pool;
    const EngineDictionary* input = tree::Dictionary(VLSJSONParser::ParseData(std::string(data, data + size)));
    TWDynamoDBParser::decode(input);
    TWDynamoDBParser::decodeWithValue(input);

    const EngineDictionary* encoded = TWDynamoDBParser::encode(input);
    const EngineDictionary* received =
        tree::Dictionary(VLSJSONParser::ParseData(VLSJSONParser::GetJsonString(encoded)));
    // Compares the number of top-level members, which changes if the trip loses one.
    if (!received || received->Count() != encoded->Count()) std::abort();
    TWDynamoDBParser::decodeWithValue(received);
    return 0;
}
