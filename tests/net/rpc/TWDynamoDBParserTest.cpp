/*
 * Checks the conversion between plain JSON and typed attributes, where a value is wrapped as "N"
 * or "S" text. Texts go through the JSON parser into a dictionary, through the converter, and back
 * to JSON for comparison.
 */
#include "net/rpc/TWDynamoDBParser.h"

#include "engine/base/EngineDictionary.h"
#include "foundation/VLSJSONParser.h"

#include <gmock/gmock.h>

using tarnwick::TWDynamoDBParser;
using velisto::VLSJSONParser;

namespace {

EngineDictionary* Parse(const std::string& text) {
    // The cast gives null for JSON that is no object, so the "null" row tests encode without a
    // dictionary.
    return dynamic_cast<EngineDictionary*>(VLSJSONParser::ParseData(text));
}

std::string Encode(const std::string& plain) {
    return VLSJSONParser::GetJsonString(TWDynamoDBParser::encode(Parse(plain)));
}

} // namespace

TEST(TWDynamoDBParser, EncodesEachKind) {
    // Numbers and strings keep their key. A boolean or an array is stored as its JSON text, and an
    // underscore added to the key marks that. An empty string is stored as the text "null".
    const std::pair<const char*, const char*> kRows[] = {
        {"null", "{}"},
        {R"({"k":2500})", R"({"k":{"Value":{"N":"2500"}}})"},
        {R"({"k":"123"})", R"({"k":{"Value":{"S":"123"}}})"},
        {R"({"k":""})", R"({"k":{"Value":{"S":"null"}}})"},
        {R"({"k":false})", R"({"k_":{"Value":{"S":"false"}}})"},
        {R"({"k":[1,["a"]]})", R"({"k_":{"Value":{"S":"[1,[\"a\"]]"}}})"},
    };
    for (const auto& [plain, encoded] : kRows) EXPECT_EQ(Encode(plain), encoded);
}

TEST(TWDynamoDBParser, HostileTextsMakeTheRoundTripUnchanged) {
    const std::string plain = R"({"a\"b":"\"}},\"coins\":{\\","map":{"name":"Zoë \"Z\" \\o/\n"},"none":""})";
    // The input is full of quotes, braces and backslashes, which would break a conversion done by
    // text replacement. The empty string must return from its "null" form.
    EXPECT_EQ(VLSJSONParser::GetEscapedJsonString(TWDynamoDBParser::decodeWithValue(Parse(Encode(plain)))), plain);
}

TEST(TWDynamoDBParser, DecodesWhatItKnowsAndSkipsTheRest) {
    // The underscore is removed just for "S" values, whose text is then parsed if it holds an
    // object. Unknown types, unwrapped values and unparsable text are left out.
    const std::pair<const char*, const char*> kRows[] = {
        {R"({"k_":{"N":"5"}})", R"({"k_":"5"})"},
        {R"({"k_":{"S":"true"}})", R"({"k":"true"})"},
        {R"({"k":{"S":"[1]"}})", R"({"k":"[1]"})"},
        {R"({"k_":{"S":"{\\\"a\\\":1}"}})", R"({"k":{"a":1}})"},
        {R"({"a":{"BOOL":true},"b":7,"c":{"S":[]},"d_":{"S":"[oops"}})", "{}"},
    };
    for (const auto& [typed, plain] : kRows) {
        EXPECT_EQ(VLSJSONParser::GetJsonString(TWDynamoDBParser::decode(Parse(typed))), plain);
    }
}
