/*
 * Feeds arbitrary bytes to the quest counting of one long-lived game, once under each listed
 * category, and aborts when a machine result with a param of the wrong shape still moves the
 * count. The fixture outlives the single input, so progress carries over, and Play compares the
 * count before and after a call instead of expecting a fixed number.
 */
#include "core/TWMachineCategory.h"
#include "engine/base/AutoreleasePool.h"
#include "tests/features/challenges/ChallengeTest.h"
#include "tests/support/RunFixture.h"

#include <cstdlib>

using tarnwick::TWMachineCategory;

namespace {

constexpr TWMachineCategory kEveryGame[] = {TWMachineCategory::Slots, TWMachineCategory::Poker,
                                            TWMachineCategory::Bingo, TWMachineCategory::Blackjack,
                                            TWMachineCategory::Keno};

// Objectives of every game that count every result, so that any action shows.
constexpr const char* kCountEverything = R"({
    "Conditions": [],
    "Objectives": [{"id":"slots","count":1000000,"updateType":"incrementer"}],
    "ObjectiveLists": [{"id":"l","objectives":["slots"]}],
    "Quests": [{"id":"q","objectiveLists":["l"],"rewardId":"r"}],
    "QuestSets": [{"id":"s","questList":["q"]}],
    "QuestRewards": [],
    "questConfig": [{"questEnabled":true,"unlockAt":1}]})";

void Require(bool condition) {
    if (!condition) std::abort();
}

/// Whether "param" is of a kind that the game's results never take.
bool WrongKind(TWMachineCategory game, EngineObject* param) {
    // Bingo takes a list and the other categories an object, so a param that is right for one is
    // wrong for the other.
    return game == TWMachineCategory::Bingo ? !tree::Array(param) : !tree::Dictionary(param);
}

/// One game core for the whole run, whose quest counts every result of every game.
class Feed : public test::ChallengeTest {
public:
    // No test runner drives this fixture, so the constructor calls SetUp itself.
    Feed() : ChallengeTest(kCountEverything, R"({"questSets":["s"],"quests":["q"],"megaPoints":40})") { SetUp(); }
    void TestBody() override {}

    void Play(const std::string& text) {
        EngineDictionary* message = tree::Dictionary(velisto::VLSJSONParser::ParseData(text));
        // Bytes that parse to no dictionary become the event name themselves and go on with a null
        // message.
        const std::string event = message ? tree::Text(message, "event") : text;
        for (TWMachineCategory game : kEveryGame) {
            Game().setCurrentMachineType(game);
            // Read anew for each category, since the one before may rightly have counted.
            const std::string before = Progress("slots", "ct");
            Challenges().TriggerActionFromHTMLMachine(event, message);
            const bool result = event.find("machine_result") != std::string::npos;
            if (result && WrongKind(game, tree::Child(message, "param"))) Require(Progress("slots", "ct") == before);
        }
        Challenges().TriggerBingoQuestAfterSaveRefresh();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Feed& feed = test::RunFixture<Feed>();
    const engine::AutoreleasePool pool;
    feed.Play(std::string(data, data + size));
    return 0;
}
