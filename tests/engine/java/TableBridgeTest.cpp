/*
 * Calls Java methods by class, name and signature against a table of canned answers. The fixture
 * fills a TableBridge and installs it globally, and a JavaClass then finds its rows there, each
 * either a fixed value or a handler that computes one from the arguments.
 */
#include "engine/java/TableBridge.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::java::Arguments;
using engine::java::JavaClass;
using engine::java::TableBridge;
using engine::java::Value;

class TableBridgeTest : public testing::Test {
protected:
    TableBridgeTest() {
        bridge.Define("game/Counter",
                      {{"size", "()I", std::int32_t{1}},
                       {"size", "(I)I", [](const Arguments& arguments) { return 2 * arguments.Int(0); }}});
        bridge.Define("game/CounterBox", {{"size", "()I", std::int32_t{3}}});
        engine::java::SetBridge(&bridge);
    }
    // The installed pointer would otherwise outlive `bridge`, which is destroyed right after this
    // body.
    ~TableBridgeTest() override { engine::java::SetBridge(nullptr); }

    TableBridge bridge;
};

TEST_F(TableBridgeTest, FindsEachMethodByItsClassNameAndSignature) {
    struct Row {
        const char* className;
        const char* name;
        const char* signature;
        std::vector<Value> arguments;
        bool exists;
        std::optional<std::int32_t> result;
    };
    // Rows four and five join up to the same text as a real method but split it elsewhere, so each
    // part has to match by itself. The last two find their row, yet give no result because the
    // handler asks for an integer and gets nothing or a string.
    const Row rows[] = {
        {"game/Counter", "size", "()I", {}, true, 1},
        {"game/Counter", "size", "(I)I", {std::int32_t{4}}, true, 8},
        {"game/CounterBox", "size", "()I", {}, true, 3},
        {"game/Counte", "rsize", "()I", {}, false, std::nullopt},
        {"game/Counter", "siz", "e()I", {}, false, std::nullopt},
        {"game/Counter", "size", "()J", {}, false, std::nullopt},
        {"game/Counter", "size", "(I)I", {}, true, std::nullopt},
        {"game/Counter", "size", "(I)I", {std::string("4")}, true, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.className) + '.' + row.name + row.signature);
        // Names built at run time, so that a lookup that compared addresses would fail.
        const std::string name = row.name;
        const std::optional<Value> result = JavaClass(row.className).TryCall(name, row.signature, row.arguments);
        ASSERT_EQ(result.has_value(), row.result.has_value());
        if (row.result) EXPECT_EQ(std::get<std::int32_t>(*result), *row.result);
        EXPECT_EQ(JavaClass(row.className).HasMethod(name, row.signature), row.exists);
    }
}

TEST_F(TableBridgeTest, ARowReplacedWhileItsHandlerRunsLetsItFinish) {
    const std::string kept(100, 'k');
    bridge.Define("game/Counter",
                  {{"name", "()Ljava/lang/String;", [this, kept]() -> Value {
                        bridge.Define("game/Counter", {{"name", "()Ljava/lang/String;", std::string("new")}});
                        // Read from the handler's own capture after its row has been replaced: if
                        // Define destroyed the running handler, `kept` would be gone with it.
                        return kept;
                    }}});
    const JavaClass counter("game/Counter");

    EXPECT_EQ(counter.Call<std::string>("name", "()Ljava/lang/String;"), kept);
    EXPECT_EQ(counter.Call<std::string>("name", "()Ljava/lang/String;"), "new");
}

} // namespace
