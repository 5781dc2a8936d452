#include "server/DevServer.h"

#include "server/Digests.h"
#include "server/PlayerRecord.h"
#include "server/Registry.h"
#include "server/World.h"
#include "tests/server/ServerTest.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

using namespace server;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

constexpr char kPayCall[] = R"({"id":2,"jsonrpc":"2.0","method":"Test.pay","params":["p1",5,null]})";

class DevelopmentServer : public test::ServerTest {
protected:
    DevelopmentServer() { AnswerPay(); }

    void Restart() override {
        ServerTest::Restart();
        AnswerPay();
    }

    void AnswerPay() {
        running->Answer("Test.pay", [](const RpcCall& call) {
            const std::int64_t coins = ToInt64(call.world.store.Get(kPlayers, call.Text(0))["coins"]["N"]) + 5;
            call.world.store.Put(kPlayers, call.Text(0), MakeObject({{"coins", MakeObject({{"N", coins}})}}));
            if (call.Int64(1) != 5) throw Refusal("bad amount");
            return MakeObject({{"coins", coins}});
        });
    }
};

} // namespace

TEST_F(DevelopmentServer, SignsRepliesForThoseWhoTrustItsAuthority) {
    const Json::Value reply = ParseJson(Post(kRpcPath, kPayCall)).value();
    EXPECT_EQ(reply["result"], R"({"coins":5})");
    EXPECT_EQ(reply["hashKey"], "11a43a067cdcaefed17b26ad3abfd41a");

    EXPECT_EQ(Run(running->GetUrl() + "/token"), "curl failed");
    EXPECT_EQ(Run("--insecure https://example.com/"), "curl failed");
}

TEST_F(DevelopmentServer, PlayersSurviveARestartAndBadRequestsChangeNothing) {
    Post(kRpcPath, kPayCall);
    for (const std::string body : {
             "",
             "[1]",
             R"({"jsonrpc":"2.0","method":"Test.unknown","params":[]})",
             R"({"jsonrpc":"2.0","method":"Test.pay","params":{}})",
             R"({"jsonrpc":"2.0","method":"Test.pay","params":[{},5]})",
             R"({"jsonrpc":"2.0","method":"Test.pay","params":["p1",6]})",
             R"({"jsonrpc":"2.0","method":"Test.pay","params":["p1",5,"{}|1|00000000000000000000000000000000"]})",
         }) {
        EXPECT_TRUE(ParseJson(Post(kRpcPath, body)).value().isMember("error")) << body;
    }
    Restart();
    EXPECT_EQ(running->GetCoins("p1"), 5);
    EXPECT_EQ(running->GetCoins("nobody"), 0);
}

TEST_F(DevelopmentServer, FaultsApplyInOrderAndOnlySomeCarryTheRequestOut) {
    const std::tuple<Fault, const char*, int> kRows[] = {
        {Fault::Fail, "Internal server error", 0}, {Fault::Refuse, R"("error")", 0}, {Fault::WrongShape, "junk", 0},
        {Fault::Lose, "curl failed", 5},           {Fault::Corrupt, "hashKey", 10},
    };
    for (const auto& row : kRows) running->AddFault(std::get<Fault>(row), "Test.pay");
    running->AddFault(Fault::Fail, "Test.unknown", DevServer::kAlways);
    for (const auto& [fault, reply, coins] : kRows) {
        EXPECT_THAT(Post(kRpcPath, kPayCall), HasSubstr(reply));
        EXPECT_EQ(running->GetCoins(), coins);
    }
    // Each fault counts the requests that it struck, and one whose call never came struck none.
    EXPECT_EQ(running->CountFaultedRequests("Test.pay"), 5);
    EXPECT_EQ(running->CountFaultedRequests("Test.unknown"), 0);

    running->SetOnline(false);
    EXPECT_EQ(Post(kRpcPath, kPayCall), "curl failed");
    running->SetOnline(true);
    EXPECT_THAT(Post(kRpcPath, kPayCall), HasSubstr(":15"));
    EXPECT_EQ(running->CountRequests("Test.pay"), 6);
}

// Its head announces a body that never comes: the connection ends there, however long the server would wait for the
// client's next request on it, and the client reads a cut reply, not its own time running out.
TEST_F(DevelopmentServer, ALostReplyEndsItsConnectionAtOnce) {
    options.requestTimeout = std::chrono::hours(1);
    Restart();
    running->AddFault(Fault::Lose, "Test.pay");
    test::WriteFile(folder.Path() / "body", kPayCall);
    const std::string curl = "curl -q -s -o /dev/null --max-time 60 --cacert " +
                             (options.certificates / "cacert.pem").string() + " --data-binary @" +
                             (folder.Path() / "body").string() + " https://any.sunnycove.test" + kRpcPath;
    const int status = std::system(curl.c_str());
    constexpr int kPartialFile = 18;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kPartialFile);
    EXPECT_EQ(running->GetCoins("p1"), 5);
}

TEST_F(DevelopmentServer, TrackersRecordOnlyWhatTheyAccept) {
    const auto signedForm = [](const std::string& batch) {
        return "TarnwickAnalyticsTracker=" + batch + "&hashValue=" + Md5(batch + "tideP00lShell");
    };
    const std::string longEvent = '"' + std::string(20'000, 'x') + '"';
    EXPECT_EQ(Post("/v2/tpc-tracker.php", signedForm("[" + longEvent + ",2]")), "1");
    EXPECT_THAT(Post("/v2/tpc-tracker.php", signedForm(R"(["a+b"])")), HasSubstr(R"({"error":"refused"})"));
    EXPECT_THAT(running->GetTracked("analytics"), ElementsAre(longEvent, "2"));

    EXPECT_EQ(Post("/v2/sale-tracker.php", "TarnwickAnalyticsTracker=[{},{},{}]"), "3");
    Post("/error_tracker.php", "error_tag=Oops&owner_id=client");
    EXPECT_THAT(running->GetTracked("errors"), ElementsAre(R"({"error_tag":"Oops","owner_id":"client"})"));

    running->ForgetRecords();
    EXPECT_THAT(running->GetTracked("errors"), IsEmpty());
    EXPECT_THAT(running->GetRequests(), IsEmpty());
    EXPECT_EQ(Post("/v2/sale-tracker.php", "TarnwickAnalyticsTracker=[{}]"), "1");
    EXPECT_THAT(running->GetTracked("sales"), ElementsAre("{}"));
}

TEST_F(DevelopmentServer, TheRestServiceWantsItsCredentialThenItsToken) {
    EXPECT_THAT(Post("/token", ""), HasSubstr("bad credential"));
    const Json::Value reply = ParseJson(Post("/token", "", "Authorization: Basic Y292ZTpkZXZlbG9wbWVudA==")).value();

    Registry registry;
    registry.AddRestMethod("/echo", [](const Json::Value& body, World&) { return body; });
    running->WithWorld([&](World& world) {
        Request request;
        EXPECT_EQ(registry.routes.at("/echo")(request, world).status, 401);
        request.headers["authorization"] = "Bearer " + reply["token"].asString();
        EXPECT_EQ(registry.routes.at("/echo")(request, world).body, "{}");
    });
}

TEST_F(DevelopmentServer, TheFileHostServesRangesOfItsOwnFolderOnly) {
    test::WriteFile(options.downloads / "art/a.png", "0123456789");
    test::WriteFile(folder.Path() / "secret", "secret");
    EXPECT_EQ(Get("/art/a.png", "-r 4- -w ' %{http_code} %{content_type}'"), "456789 206 image/png");
    EXPECT_EQ(Get("/../secret", "--path-as-is --fail"), "curl failed");
    EXPECT_EQ(Get("/%2e%2e/secret", "--fail"), "curl failed");
}

TEST_F(DevelopmentServer, ABusyPortIsOneClearError) {
    options.port = running->GetPort();
    EXPECT_THAT([&] { DevServer second(options); },
                testing::ThrowsMessage<std::runtime_error>(StartsWith("cannot listen on port")));
}

TEST_F(DevelopmentServer, AMachineEntryReadsTheStoredBalance) {
    Post(kRpcPath, kPayCall);
    const std::string call =
        R"({"id":3,"jsonrpc":"2.0","method":"User.getUserCurrentDataObjects","params":["p1",null]})";
    const Json::Value result = ParseJson(ParseJson(Post(kRpcPath, call)).value()["result"].asString()).value();
    EXPECT_EQ(result["status"], 200);
    EXPECT_EQ(result["data"]["coins"]["N"].asString(), "5");
}

TEST_F(DevelopmentServer, TheMachineConfigurationCarriesTheChecksumsOfThePacksThatItServes) {
    test::WriteFile(options.downloads / "machines/S_CoralQueen_icons.zip", "pack");
    Restart();
    const std::string call = R"({"id":4,"jsonrpc":"2.0","method":"machineConfig.getAllMachineConfig","params":[null]})";
    const Json::Value config = ParseJson(ParseJson(Post(kRpcPath, call)).value()["result"].asString()).value();
    std::map<std::string, std::string> checksums;
    for (const Json::Value& pack : config["casinoAssets"])
        checksums[pack["id"].asString()] = pack["checksum"].asString();
    EXPECT_EQ(checksums["S_CoralQueen_icons"], Md5("pack"));
    EXPECT_EQ(checksums["S_TidalTreasures_icons"], "") << "a pack that the host lacks";
    EXPECT_FALSE(config["MachineConfig"]["machine"].empty());
}

// The ledger of the pages' rounds holds each keep and each taking that the server carried out, the round as its
// answer names it and what the request did to the coins, on the database and so across a restart; a refused request
// is not there.
TEST_F(DevelopmentServer, TheRoundLedgerHoldsEachRoundThatAPageKeptOrTookBack) {
    constexpr char kKeeper[] = "player7";
    constexpr char kMachine[] = "K_KenoCove";
    std::string salt;
    running->WithWorld([&](World& world) {
        CreatePlayer(world, kKeeper);
        PlayerRecord record(world, kKeeper);
        record.SetNumber("coins", 5000);
        record.Save();
        salt = world.Setting("webMessageSalt");
    });
    const auto ask = [&](const std::string& path, Json::Value body) {
        body["userID"] = kKeeper;
        body["machineName"] = kMachine;
        const std::string text = WriteJson(body);
        const std::string digest = Md5(std::string(kMachine) + "|" + text + "|" + kKeeper + salt);
        Post(path, text.substr(0, text.size() - 1) + R"(,"hashValue":")" + digest + R"("})");
    };
    Json::Value reels(Json::arrayValue);
    for (int face : {1, 1, 3}) reels.append(face);
    const std::int64_t before = Coins(kKeeper);
    ask("/rounds/keep", MakeObject({{"round", "r1"}, {"wager", 500}, {"win", 750}, {"reels", reels}}));
    ask("/rounds/keep", MakeObject({{"round", "r2"}, {"wager", 0}, {"win", 0}, {"reels", reels}}));
    ask("/rounds/take", MakeObject({{"claim", "c1"}, {"round", ""}}));
    Restart();

    const std::vector<DevServer::RoundBooking> ledger = running->GetRoundLedger();
    ASSERT_EQ(ledger.size(), 2U);
    EXPECT_EQ(ledger[0].route, "/rounds/keep");
    EXPECT_EQ(ledger[1].route, "/rounds/take");
    for (const DevServer::RoundBooking& booking : ledger) {
        EXPECT_EQ(booking.machine, kMachine);
        EXPECT_EQ(booking.round, "r1");
        EXPECT_EQ(booking.wager, 500);
        EXPECT_EQ(booking.win, 750);
    }
    EXPECT_EQ(ledger[0].coins + ledger[1].coins, Coins(kKeeper) - before);
}
