/*
 * Checks the parser and the writer mostly by round trips: text is parsed into a tree of engine
 * objects and written back, or a tree is built by hand and written. GetJsonString writes texts as
 * they stand, while GetEscapedJsonString escapes them on the way out, and several tests turn on
 * that difference. Failure shows as a null tree or an empty string, not as an exception.
 */
#include "foundation/VLSJSONParser.h"

#include "foundation/NumberBox.h"
#include "foundation/TreeBuilders.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSString.h"

#include <gmock/gmock.h>

#include <thread>

using velisto::VLSJSONParser;

TEST(VLSJSONParser, WritesBackWhatItParsedInItsOwnForm) {
    // Parsed members come back in key order, without nulls, and the last of two equal keys wins.
    // Fractions get six decimals, so 2.0000005 rounds to 2.000001. Whole numbers lose their plain
    // form from 4294967290 up and from -2147483640 down. The two largest keep every digit, which a
    // double could not hold: 9007199254740993 would turn into 9007199254740992.
    const std::pair<const char*, const char*> kRows[] = {
        {R"({"b":[1,2.5,"x",true,null],"a":"hi","n":null})", R"({"a":"hi","b":[1,2.500000,"x",true]})"},
        {"/* comment */ [{}, [], false]", "[{},[],false]"},
        {R"({"k":1,"k":2})", R"({"k":2})"},
        {"1e2", "100.000000"},
        {"[-0.0,2.0000005,1e21]", "[-0.000000,2.000001,1000000000000000000000.000000]"},
        {"[4294967289,4294967290]", "[4294967289,4294967290.000000]"},
        {"[-2147483639,-2147483640]", "[-2147483639,-2147483640.000000]"},
        {"9007199254740993", "9007199254740993.000000"},
        {"18446744073709551615", "18446744073709551615.000000"},
        {R"("\u00e9\"")", "\"é\"\""},
    };
    for (const auto& [text, written] : kRows) {
        EXPECT_EQ(VLSJSONParser::GetJsonString(VLSJSONParser::ParseData(text)), written);
    }
}

TEST(VLSJSONParser, BadTextGivesNull) {
    // The text "null" is valid, as ValidateJSON confirms below, but its tree is also a null
    // pointer, so callers cannot tell it from an error by the result alone.
    for (const std::string& text : {std::string(), std::string("null"), std::string("{"), std::string(5000, '[')}) {
        EXPECT_EQ(VLSJSONParser::ParseData(text), nullptr);
    }
    EXPECT_TRUE(VLSJSONParser::ValidateJSON("null"));
    EXPECT_EQ(VLSJSONParser::GetJsonString(nullptr), "");
}

TEST(VLSJSONParser, WritesInInsertionOrderByType) {
    EngineDictionary* root =
        tree::MakeDictionary({{"z", true}, {"y", "1"}, {"none", nullptr}, {"x", tree::Bare("abc")}});
    // The boxed int is written as null but keeps its place in the list, whereas the null member
    // "none" above is left out altogether.
    tree::Set(root, "list", tree::MakeArray({5'000'000'000, 0.5, NumberBox<int>::numberWithValue(1)}));
    EXPECT_EQ(VLSJSONParser::GetJsonString(root), R"({"z":true,"y":"1","x":abc,"list":[5000000000,0.500000,null]})");
}

// Uneven rows: a tiny first member, then long ones, some holding long lists of their own.
TEST(VLSJSONParser, WritesLongUnevenContainersWhole) {
    std::string rows = "[\"a\"";
    // Row 3, for example, adds {"k3":[0,3,6]}: as many values as its number, each a multiple of
    // it.
    for (int row = 1; row < 40; ++row) {
        rows += ",{\"k" + std::to_string(row) + "\":[";
        for (int value = 0; value < row; ++value) rows += std::to_string(value * row) + (value + 1 < row ? "," : "");
        rows += "]}";
    }
    rows += "]";
    std::string keyed = "{";
    // The keys rise from A to Z because parsed members are written in key order; any other order
    // would not compare equal. The comma after the last member is then overwritten by the closing
    // brace.
    for (char key = 'A'; key <= 'Z'; ++key) keyed += std::string("\"") + key + "\":" + (key == 'A' ? "1" : rows) + ",";
    keyed.back() = '}';

    for (const std::string& text : {rows, keyed}) {
        const EngineObject* tree = VLSJSONParser::ParseData(text);
        EXPECT_EQ(VLSJSONParser::GetJsonString(tree), text);
        // Nothing in these texts needs escaping, so both writers must give the same result.
        EXPECT_EQ(VLSJSONParser::GetEscapedJsonString(tree), text);
    }
}

TEST(VLSJSONParser, WritesDerivedNodesAsTheirBase) {
    struct Tagged : velisto::VLSString {
        using VLSString::VLSString;
    };
    struct Listed : EngineArray {};
    const auto list = MakeRef<Listed>();
    // Only the text marked as a string gets quotes; the unmarked "7" is written bare. The derived
    // types must not change either outcome.
    list->Add(MakeRef<Tagged>("x")->setAsString());
    list->Add(MakeRef<Tagged>("7"));
    EngineDictionary* root = tree::MakeDictionary({{"l", list.Get()}});
    EXPECT_EQ(VLSJSONParser::GetJsonString(root), R"({"l":["x",7]})");
}

TEST(VLSJSONParser, TextsSurviveWhenEscapedExactlyOnce) {
    const std::string text = "say \"hi\"\\\n";
    const EngineDictionary* raw = tree::MakeDictionary({{"k", text}});
    const EngineDictionary* escaped = tree::MakeDictionary({{"k", tree::Escaped(text)}});

    // Written raw, the inner quotes end the string early and the result is no longer JSON.
    // Escaping either when writing or when building the tree mends that; doing both would leave
    // extra backslashes in the text read back.
    EXPECT_FALSE(VLSJSONParser::ValidateJSON(VLSJSONParser::GetJsonString(raw)));
    EXPECT_EQ(VLSJSONParser::GetEscapedJsonString(raw), VLSJSONParser::GetJsonString(escaped));
    EXPECT_EQ(tree::Text(VLSJSONParser::ParseData(VLSJSONParser::GetJsonString(escaped)), "k"), text);
}

// A thread's objects go in the reverse order of their making, and before its exit handlers run: this one, made before
// the thread's first read, reads after the reader kept for the thread has gone, as a process's exit handlers do.
TEST(VLSJSONParser, ReadsAfterItsThreadsKeptReaderHasGone) {
    std::string written;
    std::thread([&written] {
        struct LastRead {
            std::string* written;
            ~LastRead() {
                *written =
                    VLSJSONParser::GetJsonString(VLSJSONParser::ParseDataWithoutAutorelease(R"({"a":[1]})").Get());
            }
        };
        // This must come before the parse below: being made first, it is destroyed after the
        // thread's reader, and its destructor then parses once more.
        thread_local LastRead last{&written};
        EXPECT_NE(VLSJSONParser::ParseDataWithoutAutorelease("[0]"), nullptr);
    }).join();
    // Joining waits for the thread's own objects to be destroyed too, so the text is complete
    // here.
    EXPECT_EQ(written, R"({"a":[1]})");
}
