/*
 * Feeds JSON-RPC text to a Handler and checks the answers: results, standard errors, batches,
 * notifications and the method list. The fixture registers three methods of one Calculator, whose
 * counter shows whether a call ran even when no answer comes back. Answers are mostly compared as
 * parsed JSON, so the order of members does not matter.
 */
#include "net/rpc/Handler.h"

#include "net/rpc/CallbackMethod.h"

#include <gmock/gmock.h>
#include <json/reader.h>
#include <json/writer.h>

using Json::Rpc::Handler;
using Json::Rpc::RpcMethod;

namespace {

struct Calculator {
    void Add(const Json::Value& params, Json::Value& response) {
        response["result"] = params[0].asInt() + params[1].asInt();
    }
    // Sets no result, so a call with an id is answered with null; the counter is the only trace
    // that a notification leaves.
    void Note(const Json::Value& /*params*/, Json::Value& /*response*/) { ++notes; }
    // Sets an error instead of a result, which the handler is expected to pass on beside the id.
    void Fail(const Json::Value& /*params*/, Json::Value& response) {
        response["error"]["code"] = 1;
        response["error"]["message"] = "no";
    }
    int notes = 0;
};

Json::Value Read(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(Json::Reader().parse(text, value)) << text;
    return value;
}

class HandlerTest : public testing::Test {
protected:
    // "note" and "fail" get no description; for "note" the list of methods then shows null.
    HandlerTest() {
        handler.AddMethod(std::make_unique<RpcMethod<Calculator>>(calculator, &Calculator::Add, "add", "Adds two"));
        handler.AddMethod(std::make_unique<RpcMethod<Calculator>>(calculator, &Calculator::Note, "note"));
        handler.AddMethod(std::make_unique<RpcMethod<Calculator>>(calculator, &Calculator::Fail, "fail"));
    }

    // For requests that must be answered: Process returns true when there is a response to send,
    // and false when there is none.
    Json::Value Process(const std::string& text) {
        Json::Value response;
        EXPECT_TRUE(handler.Process(text, response)) << text;
        return response;
    }

    // Declared before the handler, so it is destroyed after the handler and the methods bound to
    // it.
    Calculator calculator;
    Handler handler;
};

} // namespace

TEST_F(HandlerTest, AnswersACallWithItsIdAndWhatTheMethodSets) {
    // This overload returns the answer as text, so here the exact spelling is checked too.
    EXPECT_EQ(handler.Process(R"({"jsonrpc":"2.0","id":1,"method":"add","params":[2,3]})"),
              R"({"id":1,"jsonrpc":"2.0","result":5})");
    EXPECT_EQ(Process(R"({"jsonrpc":"2.0","id":"n","method":"note"})"),
              Read(R"({"jsonrpc":"2.0","id":"n","result":null})"));
    EXPECT_EQ(Process(R"({"jsonrpc":"2.0","id":null,"method":"fail"})"),
              Read(R"({"jsonrpc":"2.0","id":null,"error":{"code":1,"message":"no"}})"));
    EXPECT_EQ(calculator.notes, 1);
}

// An id that is a number or a string is repeated even for an invalid request, as with 7 and "a". A
// list or an object as id, or text that does not parse, gives null. Text after a complete request
// is a parse error as well.
TEST_F(HandlerTest, AnswersWhatItCannotReadOrCallWithTheStandardErrors) {
    const std::string parseError = R"({"code":-32700,"message":"Parse error."})";
    const std::string invalid = R"({"code":-32600,"message":"Invalid JSON-RPC request."})";
    const std::string notFound = R"({"code":-32601,"message":"Method not found."})";
    const std::pair<std::string, std::string> kRequests[] = {
        {R"({"jsonrpc":"2.0","id":1,"method":"add","params":[2,)", R"(null,"error":)" + parseError},
        {R"({"jsonrpc":"2.0","id":1,"method":"add"} {})", R"(null,"error":)" + parseError},
        {"", R"(null,"error":)" + parseError},
        {R"({"jsonrpc":"1.0","id":7,"method":"add"})", R"(7,"error":)" + invalid},
        {R"({"id":7,"method":"add"})", R"(7,"error":)" + invalid},
        {R"({"jsonrpc":"2.0","id":"a","method":5})", R"("a","error":)" + invalid},
        {R"({"jsonrpc":"2.0","id":[1],"method":"add"})", R"(null,"error":)" + invalid},
        {R"({"jsonrpc":"2.0","id":{},"method":"add"})", R"(null,"error":)" + invalid},
        {"42", R"(null,"error":)" + invalid},
        {"[]", R"(null,"error":)" + invalid},
        {R"({"jsonrpc":"2.0","id":"x","method":"subtract"})", R"("x","error":)" + notFound},
    };
    for (const auto& [request, answer] : kRequests) {
        // Each answer starts with the id: 7 followed by the error text becomes
        // {"jsonrpc":"2.0","id":7,"error":{...}}.
        EXPECT_EQ(Process(request), Read(R"({"jsonrpc":"2.0","id":)" + answer + "}")) << request;
    }
}

// Five entries give three answers. The two notifications stay silent, even the one for a missing
// method, while {"foo":1} is no valid request and so is answered with a null id.
TEST_F(HandlerTest, AnswersABatchOncePerRequestThatAsksAndNotificationsNever) {
    EXPECT_EQ(Process(R"([{"jsonrpc":"2.0","id":1,"method":"add","params":[1,1]},
                          {"jsonrpc":"2.0","method":"note"},
                          {"foo":1},
                          {"jsonrpc":"2.0","method":"missing"},
                          {"jsonrpc":"2.0","id":3,"method":"missing"}])"),
              Read(R"([{"jsonrpc":"2.0","id":1,"result":2},
                       {"jsonrpc":"2.0","id":null,"error":{"code":-32600,"message":"Invalid JSON-RPC request."}},
                       {"jsonrpc":"2.0","id":3,"error":{"code":-32601,"message":"Method not found."}}])"));
    EXPECT_EQ(calculator.notes, 1);

    // Filled beforehand, so that the null below proves that Process cleared it.
    Json::Value response = "untouched";
    EXPECT_FALSE(handler.Process(R"([{"jsonrpc":"2.0","method":"note"},{"jsonrpc":"2.0","method":"note"}])", response));
    EXPECT_TRUE(response.isNull());
    EXPECT_EQ(handler.Process(R"({"jsonrpc":"2.0","method":"note","params":[]})"), "");
    // One from the first batch, two from the second and one from the single notification.
    EXPECT_EQ(calculator.notes, 4);
}

// The handler lists system.describe itself although the fixture never adds it, and a deleted
// method is then answered like an unknown one.
TEST_F(HandlerTest, DescribesEveryRegisteredMethodAndForgetsADeletedOne) {
    handler.DeleteMethod("fail");
    EXPECT_EQ(Process(R"({"jsonrpc":"2.0","id":1,"method":"system.describe"})"), Read(R"({
        "jsonrpc": "2.0", "id": 1, "result": {
            "system.describe": {
                "description": "List the RPC methods available",
                "parameters": null,
                "returns": "Object that contains description of all methods registered"
            },
            "add": "Adds two",
            "note": null
        }})"));
    EXPECT_EQ(Process(R"({"jsonrpc":"2.0","id":2,"method":"fail"})")["error"]["code"], Handler::kMethodNotFound);
}
