/*
 * Checks the exact JSON text that MakeRequestBody builds from string parameters, which values lose
 * their quotes on the way, and what a signing key adds.
 */
#include "net/rpc/RequestBody.h"

#include <gmock/gmock.h>

using velisto::MakeRequestBody;

namespace {

std::string Envelope(const std::string& parameters) {
    // The caller's text brings its own trailing comma, because a null always closes the list: "7,"
    // gives [7,null].
    return R"({"id":2,"jsonrpc":"2.0","method":"User.getData","params":[)" + parameters + "null]}\n";
}

} // namespace

TEST(RequestBody, OnlyWholeJsonValuesKeepTheirType) {
    EXPECT_EQ(MakeRequestBody("User.getData|refresh", {}), Envelope(""));
    const std::pair<std::string, std::string> kValues[] = {
        {"42", "42"},
        {"0", "0"},
        {"-0", "0"},
        {"007", "7"},
        {"-123456789", "-123456789"},
        {"1234567890", "1234567890"},
        {"-7 ", "-7"},
        {"4.99", "4.99"},
        {"9007199254740993", "9007199254740993"},
        {"null", "null"},
        {R"("quoted")", R"("quoted")"},
        {R"({"b": [1.0, null, true], "a": "é\""})", R"({"a":"é\"","b":[1.0,null,true]})"},
    };
    for (const auto& [text, sent] : kValues) EXPECT_EQ(MakeRequestBody("User.getData", {text}), Envelope(sent + ","));

    // These resemble numbers or JSON but are sent as strings. The expected text adds quotes
    // without escaping, so a sample here must not contain a quote or backslash.
    for (const std::string text :
         {"", "-", "1.2.3", "1e5", "0x10", "true", "123_456", "123@456", "2024-01-05", "null@x.com", "[1]x", "{"}) {
        EXPECT_EQ(MakeRequestBody("User.getData", {text}), Envelope('"' + text + "\","));
    }
}

TEST(RequestBody, SigningCoversTheExactTextOfObjectsOnly) {
    // The object becomes one string of text, time and digest joined by bars, with the space after
    // its colon kept. The other two parameters stay unsigned.
    EXPECT_EQ(MakeRequestBody("User.getData", {"scc_1", "7", R"({"a": 1})"}, velisto::RequestSigning{"key", 1700}),
              Envelope(R"("scc_1",7,"{\"a\": 1}|1700|3ad7352cb5a1a58bb2c5dbc057eef986",)"));
}
