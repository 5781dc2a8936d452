/*
 * Lets tests call the user-data manager as if it answered at once, although its replies come from
 * the development server over several frames. An outcome arrives either as a notification with a
 * boolean payload or as a call to the waiter, and the two forms of Await run frames until it does.
 * The constructor prepares the player on client and server, and Load then installs and fetches a
 * record. Changes made on the server reach the client's record with the next fetch.
 */
#include "tests/data/player/PlayerTest.h"

#include "core/TWGame.h"
#include "data/config/TWGameDataManager.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"

namespace test {

using tarnwick::TWGame;
using tarnwick::TWUserDataManager;

// Each call overwrites the last answer, so the counter is what shows that a new one came. The hook
// runs at the end and finds the fields already filled in.
void Waiter::UpdateUIAfterFetchingData(const std::string& toldTag, bool toldSuccess, EngineDictionary* toldReply) {
    ++calls;
    tag = toldTag;
    success = toldSuccess;
    reply = toldReply;
    if (whenTold) whenTold();
}

Ref<velisto::VLSGameScreen> RecordingGameDelegate::CreateScreenObject(const std::string& name) {
    screens.push_back(name);
    return nullptr;
}

// Names pile up, but the parameters are those of the latest popup; the reference keeps them alive
// after the call.
Ref<tarnwick::TWPopupScreen> RecordingGameDelegate::CreatePopupObject(const std::string& name,
                                                                      EngineDictionary* parameters) {
    popups.push_back(name);
    popupParameters = parameters;
    return nullptr;
}

PlayerTest::PlayerTest() {
    StartMainLoop();
    TWGame::SetDelegate(&game);
    // SetSheet adds to this dictionary later, so one has to be there.
    TWGame::GetGameDataManager()->setGameData(EngineDictionary::Create());
    Manager().SetBlobID(kPlayer);
    // As if the server had issued the key when the player first came.
    Server().WithWorld([](server::World& world) { server::CreatePlayer(world, kPlayer); });
}

EngineDictionary* PlayerTest::Tree(const std::string& json) {
    return tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
}

void PlayerTest::Load() {
    Manager().setTWUserObject(MakeRef<sunnyCove::SunnyUserData>());
    Manager().GetUserDataFromServerInLoading();
    // The new record's parameters stay empty until the reply is in.
    ASSERT_TRUE(RunUntil([] { return !Record().getParameters()->IsEmpty(); }));
    // A record below version 10 is migrated and saved by InitUserData. The call is made inside
    // Await so that the save's notification cannot be missed; at version 10 there is no such save
    // to wait for.
    if (tree::Int(Record().getParameters(), "blobVersion") < 10) {
        Await(TWUserDataManager::kFullSaveCompleted, [] { Record().InitUserData(); });
    } else {
        Record().InitUserData();
    }
    TWGame::GetInstance()->setGameLoadingCompleted(true);
}

// The first load migrates and saves the record, so the second has nothing to migrate and reads the
// coins just written.
void PlayerTest::LoadWithCoins(std::int64_t coins) {
    Load();
    ChangeOnServer([&](server::PlayerRecord& player) { player.SetNumber("coins", coins); });
    Load();
}

void PlayerTest::ChangeOnServer(const std::function<void(server::PlayerRecord&)>& change, const std::string& key) {
    Server().WithWorld([&](server::World& world) {
        server::PlayerRecord player(world, key);
        change(player);
        player.Save();
    });
}

// The rows must be valid JSON, as the parse result is dereferenced unchecked.
void PlayerTest::SetSheet(const std::string& name, const std::string& rowsJson) {
    Server().WithWorld([&](server::World& world) { world.data.Sheets()[name] = *server::ParseJson(rowsJson); });
    TWGame::GetGameDataManager()->getGameData()->Set(name, velisto::VLSJSONParser::ParseData(rowsJson));
}

bool PlayerTest::Await(const char* notification, const std::function<void()>& request) {
    // What is due in this frame is delivered before the observer exists and cannot be taken for
    // this request's outcome.
    Frames(1);
    CallbackTarget observer;
    // Empty means that nothing has arrived yet, which a plain bool could not tell from a reported
    // failure.
    std::optional<bool> outcome;
    velisto::Observe(notification, &observer, [&](EngineObject* payload) { outcome = tree::Bool(payload); });
    request();
    EXPECT_TRUE(RunUntil([&] { return outcome.has_value(); })) << notification;
    return outcome.value_or(false);
}

bool PlayerTest::Await(const std::function<void(Waiter*)>& request) {
    // Taken before the request, since the delegate might be told during the call itself.
    const int callsBefore = waiter.calls;
    request(&waiter);
    EXPECT_TRUE(RunUntil([&] { return waiter.calls > callsBefore; }));
    return waiter.success;
}

bool PlayerTest::FullSave() {
    return Await(TWUserDataManager::kFullSaveCompleted, [] { Manager().SaveModifiedUserData(); });
}

bool PlayerTest::DeltaSave() {
    return Await(TWUserDataManager::kDeltaSaveCompleted, [] { Manager().SaveOffsetUserData(); });
}

bool PlayerTest::Refresh() {
    return Await([](Waiter* delegate) { Manager().UserDataRefreshServer("Test", delegate); });
}

// The server counts from the start of the test, so the number has to include earlier requests of
// the method.
void PlayerTest::AwaitRequests(const std::string& method, int count) {
    EXPECT_TRUE(RunUntil([&] { return Server().CountRequests(method) >= count; })) << method;
}

Json::Value PlayerTest::SentParameters(const std::string& method) {
    const std::vector<server::Request> requests = Server().GetRequests(method);
    return requests.empty() ? Json::Value() : (*server::ParseJson(requests.back().body))["params"];
}

Json::Value PlayerTest::SentSigned(const std::string& method) {
    const std::string text = SentParameters(method)[1].asString();
    // The signature follows the JSON text directly, so the text is cut after its last brace:
    // {"a":1}xyz becomes {"a":1}. Without a brace the position wraps round to 0, and the empty
    // text yields a null value.
    return server::ParseJson(text.substr(0, text.rfind('}') + 1)).value_or(Json::Value());
}

} // namespace test
