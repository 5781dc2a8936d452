/*
 * Runs conditions and the quest manager over small JSON sheets, from a single operator up to whole
 * quest sets. A scripted action isolates the operators, while slot spins drive the full path from
 * TriggerAction through conditions and objectives to lists, quests and sets. Results are read from
 * the progress dictionary handed to the manager, from the log its delegate callback writes and
 * from delivered notifications. The manager is shared between tests, so the fixture drops its data
 * after each one, and sheets and progress must be in place before the manager is initialised.
 */
#include "data/config/TWCondition.h"
#include "data/config/TWGameDataManager.h"
#include "data/config/TWObjective.h"
#include "data/config/TWObjectiveList.h"
#include "data/config/TWQuest.h"
#include "data/config/TWQuestSet.h"
#include "features/challenges/TWQuestAction.h"
#include "features/challenges/TWQuestManager.h"
#include "features/challenges/TWSlotAction.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSJSONParser.h"
#include "foundation/VLSNotificationCenter.h"
#include "tests/support/GameCoreTest.h"
#include "tests/support/NotificationCounter.h"

#include <map>
#include <set>

namespace {

using namespace tarnwick;

// The check is non-fatal, so text that is not a JSON object still returns null; the failure
// message shows the text, which helps when a later step stumbles over it.
EngineDictionary* Tree(const std::string& json) {
    EngineDictionary* parsed = tree::Dictionary(velisto::VLSJSONParser::ParseData(json));
    EXPECT_NE(parsed, nullptr) << json;
    return parsed;
}

/// An action that answers from tables, and writes down which questions it was asked.
class ScriptedAction : public TWQuestAction {
public:
    // A value listed here gets a yes to that comparison. The type is ignored, so a test controls
    // the operators through the values alone.
    std::set<std::string> equal, less, greater;
    // Values not listed give index -1 and count 0, the same not-found answers that the real
    // actions give.
    std::map<std::string, int> index, count;
    std::string genre = "SLOTS";
    std::int64_t amount = 1;
    // Only the three comparisons are logged, in the order asked, which shows where an operator
    // stopped.
    std::string asked;

    bool EqualValidation(std::string, std::string value) override { return Ask("=", value, equal.contains(value)); }
    bool LessThanValidation(std::string, std::string value) override { return Ask("<", value, less.contains(value)); }
    bool GreaterThanValidation(std::string, std::string value) override {
        return Ask(">", value, greater.contains(value));
    }
    int FindValueIndex(std::string, std::string value) override {
        const auto found = index.find(value);
        return found == index.end() ? -1 : found->second;
    }
    int FindValueCount(std::string, std::string value) override {
        const auto found = count.find(value);
        return found == count.end() ? 0 : found->second;
    }
    // The bet is fixed at 100 whatever `amount` holds.
    std::int64_t UpdateCount(std::string updateType) override { return updateType == "bet_amount" ? 100 : amount; }
    bool CheckGenre(std::string wanted) override { return wanted == genre; }

private:
    // Logs before answering, so a question that gets a no is in the record too.
    bool Ask(const char* question, const std::string& value, bool answer) {
        asked += question + value + " ";
        return answer;
    }
};

// `values` is spliced in as raw JSON and must be a complete array, brackets and quotes included.
Ref<TWCondition> Condition(const std::string& op, const std::string& values) {
    return TWBasicVO::Build<TWCondition>(
        Tree(R"({"id":"c","type":"K","condition":")" + op + R"(","values":)" + values + "}"));
}

TEST(QuestConditions, EachOperatorStopsAtTheFirstValueThatFailsIt) {
    ScriptedAction action;
    action.equal = {"a", "b"};
    action.less = {"l"};
    action.greater = {"g"};
    // The names repeat their index so that the rows for N and S can be read without this table.
    action.index = {{"p3", 3}, {"p2", 2}, {"p0", 0}, {"p1", 1}, {"p5", 5}};
    action.count = {{"a", 2}, {"b", 1}};
    // An empty list fails E and NE but passes S. N refuses p3 alone and any value that is not
    // found, while the values need not come in ascending order. C uses up occurrences: a is there
    // twice and b once, so a, a, b passes and b, b fails. S wants each value at its own place in
    // the list, so p1, p2 at indexes 1 and 2 fails. An unknown operator such as X fails.
    const struct {
        const char* op;
        const char* values;
        bool passes;
    } rows[] = {
        {"E", R"(["a","b"])", true},
        {"E", R"(["a","z"])", false},
        {"E", "[]", false},
        {"NE", R"(["y","z"])", true},
        {"NE", R"(["y","a"])", false},
        {"NE", "[]", false},
        {"LV", R"(["l"])", true},
        {"LE", R"(["l","a"])", true},
        {"LE", R"(["z"])", false},
        {"GV", R"(["g","a"])", false},
        {"GE", R"(["g","b"])", true},
        {"N", R"(["p3","p2"])", true},
        {"N", R"(["p3"])", false},
        {"N", R"(["p2","p5","p3"])", true},
        {"N", R"(["p3","x"])", false},
        {"C", R"(["a","a","b"])", true},
        {"C", R"(["b","b"])", false},
        {"C", R"(["z"])", false},
        {"NC", R"(["y","z"])", true},
        {"NC", R"(["a"])", false},
        {"S", R"(["p0","p1"])", true},
        {"S", R"(["p1","p2"])", false},
        {"S", "[]", true},
        {"CNT", R"(["a","b"])", true},
        {"CNT", R"(["a","z"])", false},
        {"X", R"(["a"])", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Condition(row.op, row.values)->CheckAction(&action), row.passes) << row.op << " " << row.values;
    }
    // A condition with no values key behaves like one with an empty list.
    EXPECT_TRUE(TWBasicVO::Build<TWCondition>(Tree(R"({"condition":"S"})"))->CheckAction(&action));

    // The table above has filled the log, so it is emptied before the exact sequence is checked.
    action.asked.clear();
    Condition("LE", R"(["l","a"])")->CheckAction(&action);
    EXPECT_EQ(action.asked, "<l <a =a ") << "equality only where less failed";
}

/// The engine over sheets of the game data and a player's progress.
class QuestEngineTest : public test::GameCoreTest, public TWQuestManagerNotificationDelegate {
protected:
    // Without this, the sets and progress of one test would still be loaded in the next.
    void TearDown() override { Quests().DistroyDataAfterFBSync(); }

    // Fetched on every call instead of being kept, so that a test which drops the manager's data
    // goes on with the current instance.
    static TWQuestManager& Quests() { return *TWQuestManager::GetInstance(); }

    // The sheet names passed to the manager must match the top-level keys of `sheets`. The
    // delegate is set last, so `told` holds only what happens after loading. `details` is the same
    // dictionary the manager writes to, which lets tests read progress from it directly.
    void Load(const std::string& sheets, const std::string& progress) {
        TWGame::GetGameDataManager()->ModifyGameDataWithEventData(Tree(sheets));
        details = Tree(progress);
        Quests().SetUserQuestData(details);
        Quests().InitWithSheetNames("QuestSets", "Quests", "ObjectiveLists", "Objectives", "Conditions");
        Quests().setNotificationDelegate(this);
    }

    void TWQuestObjectiveCountUpdate(TWObjective* objective) override {
        told += objective->GetID() + ":" + std::to_string(objective->GetCurrentCount()) + " ";
    }

    // A missing objective or key reads as empty text, so a test can also check that something was
    // not written.
    std::string Progress(const std::string& objective, const char* key) const {
        return tree::Text(tree::Dictionary(tree::Dictionary(details, "objectiveDetails"), objective), key);
    }

    /// Runs the frame that delivers the notifications, counting those of `name`.
    static int Delivered(const std::string& name) {
        // The counter has to exist before the fired notifications are processed, or it would miss
        // them.
        test::NotificationCounter counter(name);
        velisto::VLSNotificationCenter::sharedNotificationCenter()->ProcessFiredNotifications();
        return counter.count;
    }

    Ref<EngineDictionary> details;
    std::string told;
};

// Sets s1 (done), s2 and s3; s2 holds q2, which needs two paid slot spins of bet 100 or more; s3 holds q3, one spin.
constexpr const char* kSheets = R"({
    "Conditions": [{"id":"slots","condition":"E","type":"GENRE","values":["SLOTS"]},
                   {"id":"bet100","condition":"GE","type":"SBC","values":["sbc_100"]}],
    "Objectives": [{"id":"o1","count":1,"updateType":"incrementer","conditions":["slots"]},
                   {"id":"o2","count":2,"updateType":"incrementer","conditions":["slots","bet100"]},
                   {"id":"o3","count":1,"updateType":"incrementer","conditions":["slots"]}],
    "ObjectiveLists": [{"id":"l1","objectives":["o1"]},{"id":"l2","objectives":["o2"]},{"id":"l3","objectives":["o3"]}],
    "Quests": [{"id":"q1","objectiveLists":["l1"],"rewardId":"r1","questActionType":3,"questAction":"0"},
               {"id":"q2","objectiveLists":["l2"],"rewardId":"r2","questActionType":3,"questAction":"0"},
               {"id":"q3","objectiveLists":["l3"],"rewardId":"r3","questActionType":3,"questAction":"0"}],
    "QuestSets": [{"id":"s1","questList":["q1"]},{"id":"s2","questList":["q2"]},{"id":"s3","questList":["q3"]}]})";

// s1 is already done, s2 is explicitly open and s3 has no state at all, which must read as open
// too.
constexpr const char* kProgress = R"({"activeQuests":[{"id":"s1","st":"1"},{"id":"s2","st":"0"},{"id":"s3"}],
    "objectiveDetails":{"o1":{"ct":"1","sink":"100","status":"2"}}, "lastSavedTime":"1"})";

// A plain slot spin in which only the bet varies; the other values stay fixed, without reels or
// winning lines.
void Spin(std::int64_t bet) {
    TWSlotAction spin("S_A", 0, 2, bet, 0, 1, 0, {}, nullptr, TWSlotAction::kBetScale);
    TWQuestManager::GetInstance()->TriggerAction(&spin);
}

TEST_F(QuestEngineTest, TheFirstSetNotCompleteTakesTheSpinsAndTheNextFollowsAtOnce) {
    // Sent before any data is loaded: the manager must ignore it, not fail.
    Spin(100);
    EXPECT_EQ(Quests().GetActiveQuestSetId(), "") << "nothing loaded yet";
    Load(kSheets, kProgress);
    EXPECT_EQ(Quests().GetActiveQuestSetId(), "s2");
    // A bet of 50 misses the limit of 100, so neither the count nor the sunk amount moves.
    Spin(50);
    EXPECT_EQ(told, "") << "a failed condition without a streak saves nothing";
    Spin(100);
    EXPECT_EQ(Progress("o2", "ct"), "1");
    EXPECT_EQ(Progress("o2", "sink"), "100");
    EXPECT_EQ(Progress("o2", "status"), "0");
    EXPECT_NE(tree::Text(details, "lastSavedTime"), "1") << "stamped in the record's own details";

    // A refresh of the record puts a copy of the set's entry in its place; completion must still reach the record.
    EngineArray* entries = tree::Array(details, "activeQuests");
    // Swaps in a new dictionary with the same content at the same index. A manager that held on to
    // the old entry would mark that one complete, and the check of the record below would fail.
    entries->RemoveAt(1);
    entries->Insert(1, Tree(R"({"id":"s2","st":"0"})"));
    Spin(200);
    EXPECT_EQ(Progress("o2", "ct"), "2");
    EXPECT_EQ(Progress("o2", "status"), "1");
    EXPECT_TRUE(tree::Bool(tree::At(tree::Array(details, "activeQuests"), 1), "st"));
    EXPECT_EQ(Quests().GetActiveQuestSetId(), "s3");
    EXPECT_EQ(told, "o2:1 o2:2 ");
    // Completion replaces the quest's own action from the sheet, type 3, with collecting its
    // reward.
    EXPECT_EQ(Quests().GetQuest("q2")->GetQuestActionType(), TWQuest::kCollectAction);
    EXPECT_EQ(Quests().GetQuest("q2")->GetQuestAction(), "r2");
    EXPECT_EQ(Delivered(TWQuestManager::TWQUEST_COMPLETED), 1);

    // o3 has no bet condition, so a bet of 1 completes the last set. No set is active afterwards,
    // and the next spin reports nothing.
    Spin(1);
    EXPECT_EQ(Quests().GetActiveQuestSetId(), "");
    Spin(1);
    EXPECT_EQ(told, "o2:1 o2:2 o3:1 ");
}

TEST_F(QuestEngineTest, LookupsArePerLevelAndADroppedManagerEmptiesTheRecordsProgress) {
    Load(kSheets, kProgress);
    EXPECT_EQ(Quests().GetQuest("s2"), nullptr);
    EXPECT_NE(Quests().GetQuestSet("s2"), nullptr);
    EXPECT_EQ(Quests().GetUserObjectiveStatus("o9"), 0);
    // o9 is in no sheet. Setting its count still creates a progress entry, but gives it no status.
    Quests().SetUserObjectiveCount("o9", 5);
    EXPECT_EQ(Progress("o9", "ct"), "5");
    EXPECT_EQ(Progress("o9", "status"), "");

    TWQuestManager* old = &Quests();
    old->DistroyDataAfterFBSync();
    // The record's own dictionary is emptied, not merely released by the manager.
    EXPECT_EQ(tree::Count(tree::Dictionary(details, "objectiveDetails")), 0);
    EXPECT_EQ(Quests().GetQuestSet("s2"), nullptr);
    // With no progress held, the write is dropped: the count reads 0, neither the new 3 nor the 1
    // loaded earlier.
    Quests().SetUserObjectiveCount("o1", 3);
    EXPECT_EQ(Quests().GetUserObjectiveCount("o1"), 0) << "no progress held";
}

TEST_F(QuestEngineTest, AStreakDropsToZeroOnAFailureOfItsGenreAndACountingObjectiveLearnsItsSymbol) {
    Load(R"({"Conditions": [{"id":"slots","condition":"E","type":"GENRE","values":["SLOTS"]},
                            {"id":"big","condition":"GV","type":"SBC","values":["sbc_100"]},
                            {"id":"sevens","condition":"CNT","type":"SS","values":["ss_7"]}],
             "Objectives": [{"id":"streak","count":3,"updateType":"incrementer","streek":true,
                             "conditions":["slots","big"]},
                            {"id":"symbols","count":5,"updateType":"count","conditions":["slots","sevens"]}],
             "ObjectiveLists": [{"id":"l","objectives":["streak","symbols"]}],
             "Quests": [{"id":"q","objectiveLists":["l"]}],
             "QuestSets": [{"id":"s","questList":["q"]}]})",
         R"({"activeQuests":[{"id":"s"}],"objectiveDetails":{}})");
    // Two sevens, so each spin with these reels adds 2 to the objective whose update type is
    // count.
    Ref<EngineArray> reels = EngineArray::Create({EngineString::Create("7"), EngineString::Create("7")});
    const auto spin = [&](std::int64_t bet, EngineArray* symbols) {
        TWSlotAction action("S_A", 0, 2, bet, 0, 1, 0, {}, symbols, TWSlotAction::kBetScale);
        Quests().TriggerAction(&action);
    };
    // The bet of 500 passes the streak's limit, but without reels no seven can be found.
    spin(500, nullptr);
    EXPECT_EQ(told, "streak:1 ") << "the symbol objective fails and counts nothing";
    spin(500, reels);
    // The bet of 10 breaks the streak after two successes. The sunk bets still add up: 500 + 500 +
    // 10 = 1010. The symbol objective has no bet condition and goes on from 2 to 4.
    spin(10, reels);
    EXPECT_EQ(Progress("streak", "ct"), "0");
    EXPECT_EQ(Progress("streak", "sink"), "1010") << "the failed spin's bet is still sunk";
    EXPECT_EQ(Progress("streak", "status"), "0");
    EXPECT_EQ(Progress("symbols", "ct"), "4") << "two sevens a spin";
    EXPECT_EQ(told, "streak:1 streak:2 symbols:2 streak:0 symbols:4 ");

    ScriptedAction poker;
    poker.genre = "POKER";
    told.clear();
    // The genre condition fails here, and that must not count as a broken streak.
    Quests().TriggerAction(&poker);
    EXPECT_EQ(told, "") << "another genre changes nothing, not even a streak";
}

TEST_F(QuestEngineTest, AQuestOfTwoListsIsCompleteOnceAnyListIsAlsoAfterARestart) {
    const std::string sheets = R"({
        "Conditions": [{"id":"slots","condition":"E","type":"GENRE","values":["SLOTS"]}],
        "Objectives": [{"id":"a","count":1,"updateType":"incrementer","conditions":["slots"]},
                       {"id":"b","count":9,"updateType":"incrementer","conditions":["slots"]},
                       {"id":"z","count":0,"updateType":"incrementer"}],
        "ObjectiveLists": [{"id":"la","objectives":["a"]},{"id":"lb","objectives":["b"]},
                           {"id":"empty","objectives":["missing"]},{"id":"lz","objectives":["z"]}],
        "Quests": [{"id":"q","objectiveLists":["la","lb"],"rewardId":"r","questActionType":3},
                   {"id":"hollow","objectiveLists":["empty"]}],
        "QuestSets": [{"id":"s","questList":["q","hollow"]}]})";
    // Objective a is loaded as already collected, which completes list la. That is enough for
    // quest q, although b in its second list has no progress.
    Load(sheets, R"({"activeQuests":[{"id":"s"}],"objectiveDetails":{"a":{"ct":"1","status":"2"}}})");
    EXPECT_TRUE(Quests().GetQuest("q")->GetStatus());
    EXPECT_EQ(Quests().GetQuest("q")->GetQuestActionType(), TWQuest::kCollectAction);
    EXPECT_TRUE(Quests().GetObjective("z")->GetStatus()) << "a target of 0 is met when read";
    // The list names an objective that does not exist. Having nothing left to fulfil must not make
    // it complete.
    EXPECT_FALSE(Quests().GetObjectiveList("empty")->GetStatus());

    Spin(100);
    EXPECT_EQ(Progress("a", "status"), "2") << "the collected objective stays collected";
    EXPECT_EQ(Delivered(TWQuestManager::TWQUEST_COMPLETED), 0) << "complete already, and the hollow quest never pays";
    EXPECT_FALSE(Quests().GetQuest("hollow")->GetStatus());
}

TEST_F(QuestEngineTest, AQuestWaitingOnAnotherSwallowsTheActionThatActivatesIt) {
    Load(R"({"Conditions": [{"id":"after","condition":"E","type":"QIDS","values":["qids1"]},
                            {"id":"ghost","condition":"E","type":"QIDS","values":["qids9"]}],
             "Objectives": [{"id":"first","count":1,"updateType":"incrementer"},
                            {"id":"second","count":1,"updateType":"incrementer","conditions":["after","ghost"]}],
             "ObjectiveLists": [{"id":"l1","objectives":["first"]},{"id":"l2","objectives":["second"]}],
             "Quests": [{"id":"q1","objectiveLists":["l1"]},{"id":"q2","objectiveLists":["l2"]}],
             "QuestSets": [{"id":"s","questList":["q1","q2"]}]})",
         R"({"activeQuests":[{"id":"s"}],"objectiveDetails":{}})");
    // q1 is still open at loading, so q2 starts inactive. The ghost condition names a quest found
    // in no sheet, and it does not hold q2 back later.
    EXPECT_TRUE(Quests().GetQuest("q2")->IsInactive());
    // q1 is handled first and completes, which activates q2 within the same pass. That spin is
    // used up by the activation, so q2 needs a second one.
    Spin(1);
    EXPECT_FALSE(Quests().GetQuest("q2")->IsInactive()) << "the first quest completed earlier in the same pass";
    EXPECT_EQ(told, "first:1 ") << "the activating spin is not counted";
    Spin(1);
    EXPECT_EQ(told, "first:1 second:1 ");
    EXPECT_EQ(Quests().GetActiveQuestSetId(), "");
}

} // namespace
