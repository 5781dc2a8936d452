/*
 * Runs ParseJson over a list of texts that it must accept and a list that it must refuse, where a
 * refusal is an empty optional, and then reads one parsed value back.
 */
#include "server/Json.h"

#include <gmock/gmock.h>

using server::ParseJson;

namespace {

TEST(ServerJson, TheReaderTakesEveryValidTextAndNothingElse) {
    // Size alone refuses no integer: 9223372036854775808 is one more than a signed 64-bit number
    // holds. A number too small for a double, -1e-400, passes too, while 1e400, too large for one,
    // is in the other list.
    for (const std::string& valid : std::initializer_list<std::string>{
             "0",
             "-0",
             "12",
             "-12.5e+3",
             "1E-2",
             "0.5",
             "-1e-400",
             R"("")",
             R"("a\"\\\/\b\f\n\r\t\u00e9")",
             R"("\ud83d\ude00")",
             "\"\xc3\xa9\"",
             R"("\u0000")",
             "true",
             "false",
             "null",
             " \t\r\n[ 1 , {} ] \n",
             R"({"a":{"a":[[],{"a":1}]},"b":2})",
             "[1e2,2E+3,-0.0]",
             "9223372036854775808",
             "-9223372036854775809",
         }) {
        EXPECT_TRUE(ParseJson(valid).has_value()) << valid;
    }
    for (const std::string& invalid : std::initializer_list<std::string>{
             "",
             " ",
             "1 2",
             "{} x",
             "[1],",
             "01",
             "-01",
             "+1",
             "2.",
             "-",
             ".5",
             "1e",
             "1e+",
             "0x10",
             "1.e3",
             "\"a\x01\"",
             "\"tab\there\"",
             "\"line\nbreak\"",
             R"("\x")",
             R"("\u12")",
             "'a'",
             "[1,]",
             R"({"a":1,})",
             R"({"a":{"b":[[],{}]},"a":2})",
             R"({"N":"11","\u004e":"999999"})",
             R"({a:1})",
             "// c\n1",
             "/* c */ 1",
             "[",
             "{\"a\"}",
             "NaN",
             "Infinity",
             "-Infinity",
             "1e400",
             "tru",
             "nul",
             std::string("\"a\0b\"", 5),
         }) {
        EXPECT_FALSE(ParseJson(invalid).has_value()) << invalid;
    }
    EXPECT_EQ(ParseJson(R"({"a":[1,"x"]})").value()["a"][1].asString(), "x");
}

} // namespace
