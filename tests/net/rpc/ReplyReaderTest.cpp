#include "net/rpc/ReplyReader.h"

#include "engine/base/EngineDictionary.h"
#include "foundation/VLSJSONParser.h"

#include <gtest/gtest.h>

using namespace velisto;

namespace {

std::string Describe(const ReplyMembers& members) {
    return "result=" + members.result.value_or("none") + " hashKey=" + members.hashKey.value_or("none") +
           " error=" + (members.hasError ? "yes" : "no") + " orders=" + VLSJSONParser::GetJsonString(members.orders);
}

std::string ReadFast(std::string_view text) {
    const std::optional<ReplyMembers> members = ReplyReader::ReadFast(text);
    return members ? Describe(*members) : "none";
}

std::string ReadAsTree(std::string_view text) {
    ReplyMembers members;
    switch (ReplyReader::ReadAsTree(text, members)) {
    case ReplyReader::Shape::Members: return Describe(members);
    case ReplyReader::Shape::Unreadable: return "unreadable";
    case ReplyReader::Shape::NotAnObject: return "not an object";
    }
    return "";
}

} // namespace

// The service's usual replies are read the fast way, with the tree's reading; the forms where the two readers could
// part are left to the tree.
TEST(ReplyReader, TheFastReadingIsTheTreesOrNone) {
    const struct {
        std::string text;
        std::string fast;
        std::string tree;
    } kRows[] = {
        {R"({"result":"{\"a\":\"x\\\\y/z\\n\"}","hashKey":"k","reloadCount":7,"isNewSession":true,"id":2,)"
         R"("jsonrpc":"2.0","error":null})",
         R"(result={"a":"x\\y/z\n"} hashKey=k error=no orders={"reloadCount":7,"isNewSession":true})", ""},
        {" {\n\t\"result\" : \"1\" , \"error\" : {\"code\" : -32601, \"data\" : [1, {}]} } \r\n tail",
         R"(result=1 hashKey=none error=yes orders={})", ""},
        // The last of a repeated name counts, whatever the first was.
        {R"({"result":"2","result":3,"hashKey":{},"hashKey":"k","reloadCount":1,"reloadCount":"-0"})",
         R"(result=none hashKey=k error=no orders={"reloadCount":"-0"})", ""},
        {R"({"result":"\u00e9\ud83d\ude00","reloadCount":-123456789012345678,"isNewSession":null})",
         "result=\u00e9\U0001F600 hashKey=none error=no orders={\"reloadCount\":-123456789012345678.000000}", ""},
        {R"({})", "result=none hashKey=none error=no orders={}", ""},
        // Left to the tree: a fraction, a long number (a real beyond the tree reader's range fails the whole reply), an
        // order that nests, a comment, a leading zero, depth.
        {R"({"result":"1","reloadCount":7.0})", "none",
         R"(result=1 hashKey=none error=no orders={"reloadCount":7.000000})"},
        {R"({"result":"1","id":1234567890123456789})", "none", "result=1 hashKey=none error=no orders={}"},
        {R"({"result":"1","isNewSession":[false]})", "none",
         R"(result=1 hashKey=none error=no orders={"isNewSession":[false]})"},
        {R"({"result":"1" /* note */})", "none", "result=1 hashKey=none error=no orders={}"},
        {R"({"reloadCount":07})", "none", R"(result=none hashKey=none error=no orders={"reloadCount":7})"},
        {R"({"a":)" + std::string(40, '[') + std::string(40, ']') + "}", "none",
         "result=none hashKey=none error=no orders={}"},
        // Not a reply at all.
        {R"(["result"])", "none", "not an object"},
        {R"("result")", "none", "not an object"},
        {"", "none", "unreadable"},
        {R"({"result":"1)", "none", "unreadable"},
    };
    for (const auto& row : kRows) {
        EXPECT_EQ(ReadFast(row.text), row.fast) << row.text;
        EXPECT_EQ(ReadAsTree(row.text), row.tree.empty() ? row.fast : row.tree) << row.text;
    }
}
