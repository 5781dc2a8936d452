/*
 * Prepares a game with known challenges and gives tests short ways to spin and to read progress.
 * The constructor keeps the sheets and the plan, and SetUp puts them on the server before the base
 * class starts the game, then adjusts the player's record. Spins go to the challenge manager as
 * the events of a slot machine. Progress can be read from three places: the player's record in the
 * app, the user defaults, and the document that the server holds. The last one may lag behind, so
 * tests wait for it.
 */
#pragma once

#include "casino/app/SCCGameDelegate.h"
#include "core/TWGame.h"
#include "core/TWMachineCategory.h"
#include "data/player/SunnyUserData.h"
#include "features/challenges/TWDailyChallengeListWidgetData.h"
#include "features/challenges/TWDailyChallengeManager.h"
#include "features/challenges/TWQuestManager.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSUserDefaults.h"
#include "server/DevServer.h"
#include "server/Json.h"
#include "server/PlayerRecord.h"
#include "server/World.h"
#include "tests/support/AppGameTest.h"

namespace test {

// Each top-level key becomes a server sheet, and the entries refer to each other by id: set s
// holds quest q, whose list spin_list holds the objective spins. That one takes 4 spins that meet
// both conditions, while q2 takes a single spin and only the slots condition. Both quests pay
// reward r, 1000 coins and 40 points.
constexpr const char* kSlotQuest = R"({
    "Conditions": [{"id":"slots","condition":"E","type":"GENRE","values":["SLOTS"]},
                   {"id":"paid","condition":"E","type":"SGT","values":["sgt_0"]}],
    "Objectives": [{"id":"spins","description":"Spin 4 times","count":4,"updateType":"incrementer",
                    "conditions":["slots","paid"]},
                   {"id":"later","description":"Spin once more","count":1,"updateType":"incrementer",
                    "conditions":["slots"]}],
    "ObjectiveLists": [{"id":"spin_list","objectives":["spins"]},{"id":"later_list","objectives":["later"]}],
    "Quests": [{"id":"q","objectiveLists":["spin_list"],"rewardId":"r","questActionType":1,
                "questAction":"slots_lobby","buttonText":"GO"},
               {"id":"q2","objectiveLists":["later_list"],"rewardId":"r","questActionType":1,"buttonText":"GO"}],
    "QuestSets": [{"id":"s","questList":["q"]},{"id":"s2","questList":["q2"]}],
    "QuestRewards": [{"id":"r","coins":1000,"points":40}],
    "questConfig": [{"questEnabled":true,"unlockAt":1,"questUnavailableText":"None left","toasterText":"Hi"}]})";

// The target of 40 points equals what one reward r gives, so collecting a single quest is enough
// to reach it.
constexpr const char* kTwoSets = R"({"questSets":["s","s2"],"quests":["q","q2"],"megaPoints":40,"megaReward":"Coins"})";

/// The game loaded with challenges on, one day of the sets above, and the player past the reveal.
class ChallengeTest : public AppGameTest {
protected:
    using Row = tarnwick::TWDailyChallengeListWidgetData;

    /// Sheets by name, and the day's plan of the server.
    explicit ChallengeTest(const char* sheets = kSlotQuest, const char* plan = kTwoSets, host::FrameSize size = {})
        : AppGameTest(size), sheets(sheets), plan(plan) {}
    /// The same with an app delegate that a test has changed.
    explicit ChallengeTest(std::unique_ptr<sunnyCove::SCCGameDelegate> app)
        : AppGameTest(std::move(app)), sheets(kSlotQuest), plan(kTwoSets) {}

    void SetUp() override {
        for (const auto& [sheet, rows] : tree::Entries(Tree(sheets)))
            SetServerSheet(sheet, velisto::VLSJSONParser::GetJsonString(rows));
        // The plan replaces the whole file. The parsed result is used without a check, so a plan
        // passed by a test must be valid JSON.
        EditServerFile("dailyChallenge", [this](Json::Value& file) { file = *server::ParseJson(plan); });
        AppGameTest::SetUp();
        // The record belongs to the loaded game, so it is changed after the base SetUp. Without
        // this flag spins are not counted towards the objectives.
        Record().DCInfoPopupShown = true;
        Game().setCurrentMachineType(tarnwick::TWMachineCategory::Slots);
    }

    static tarnwick::TWDailyChallengeManager& Challenges() { return *tarnwick::TWGame::GetDailyChallengeManager(); }

    static void Send(const std::string& event, const std::string& json = "{}") {
        Challenges().TriggerActionFromHTMLMachine(event, Tree(json));
    }

    static void Spin(std::int64_t bet, std::int64_t win = 0) {
        Game().setCurrentMachineType(tarnwick::TWMachineCategory::Slots);
        // One spin is three events in this order: start, result, interrupts. The amounts travel as
        // text, so a bet of 100 is sent as "100".
        Send("spin_started");
        Send("machine_result", R"({"param":{"_machineAnalyticsID":"S_A","_totalBetAmount":")" + std::to_string(bet) +
                                   R"(","_totalWinAmount":")" + std::to_string(win) +
                                   R"(","_betStructure":["100","500"],"_gameResult":{}}})");
        Send("trigger_interrupts");
    }

    // Takes the value from the app's own record, not from the server. An objective without
    // progress gives an empty text; after one counted spin the key "ct" reads "1".
    static std::string Progress(const std::string& objective, const char* key) {
        const EngineDictionary* details = tree::Dictionary(Record().dailyChallengeDetails, "objectiveDetails");
        return tree::Text(tree::Dictionary(details, objective), key);
    }

    // The set is fixed to "s", so this finds only objectives stored under that set, such as spins,
    // and not later, which belongs to s2.
    static int BubbleQuarter(const std::string& objective) {
        auto* store = velisto::VLSUserDefaults::standardUserDefaults()->getEngineObject("QuestProgressInt");
        return tree::Int(tree::Dictionary(tree::Dictionary(store, "s"), objective), "lastProgressInt");
    }

    /// The player's challenge details as the server holds them.
    Json::Value StoredDetails() {
        Json::Value details;
        Server().WithWorld([&](server::World& world) {
            details = server::PlayerRecord(world, Game().GetUserDataManager()->GetUserIdWithPrefix())
                          .Document("dailyChallengeDetails");
        });
        return details;
    }

    [[nodiscard]] bool RunUntilSaved(const std::function<bool(const Json::Value&)>& stored) {
        // The server's document is read anew on each poll. When the wait runs out, the failure
        // prints what the server holds at that point, and the false result lets the caller stop.
        if (RunUntil([&] { return stored(StoredDetails()); })) return true;
        ADD_FAILURE() << "the server holds " << server::WriteJson(StoredDetails());
        return false;
    }

private:
    // Only the pointers are kept, and SetUp reads them after the constructor has returned, so the
    // texts must live at least that long, as string literals do.
    const char* sheets;
    const char* plan;
};

} // namespace test
