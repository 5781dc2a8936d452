/*
 * Runs the event manager against a scripted server and checks which events it shows, keeps,
 * downloads and ends. A test fills `listed` before Start(), because the manager's fetches are
 * answered from that list, one event type at a time. Start() returns once both answers have
 * arrived and the transfers have had time to finish, so the checks can read active events, files
 * and request counts directly. Tests that depend on seconds freeze the clock and move it by hand.
 */
#include "store/sales/LTEventManager.h"

#include "engine/base/Clock.h"
#include "foundation/TreeReaders.h"
#include "foundation/VLSUserDefaults.h"
#include "server/Json.h"
#include "server/Registry.h"
#include "store/sales/LTEMEventVO.h"
#include "store/sales/LTEMMultipleInAppOffer.h"
#include "store/sales/LTEventTime.h"
#include "store/sales/LTInfoVO.h"
#include "store/sales/SCCLTEMFactory.h"
#include "tests/store/sales/SalesTest.h"

#include <filesystem>

using namespace tarnwick;
using testing::ElementsAre;

namespace {

constexpr const char* kPack = "/events/pack.zip";

class LTEventManagerTest : public test::SalesTest {
protected:
    LTEventManagerTest() {
        Load();
        Server().Answer("TimeEventData.getEvents", [this](const server::RpcCall& call) {
            const std::string type = call.Text(0);
            fetched.push_back(type);
            Json::Value events(Json::arrayValue);
            for (const Json::Value& event : listed) {
                if (event["type"].asString() == type) events.append(event);
            }
            return server::MakeObject({{"status", true}, {"events", events}});
        });
    }

    static LTEventManager& Manager() { return *LTEventManager::GetInstance(); }

    /// Starts the manager as the app does, and waits for both fetches.
    void Start() {
        // Without this a restart would begin with the two types of the previous start, and the
        // wait below could end before the new fetches were answered.
        fetched.clear();
        Manager().InitManager(MakeRef<sunnyCove::SCCLTEMFactory>().Get());
        EXPECT_TRUE(RunUntil([&] { return fetched.size() == 2 && !Manager().IsFetching(); }));
        SettleEvents();
    }

    void Restart() {
        LTEventManager::PurgeManager();
        Start();
    }

    void SettleEvents() {
        // One Settle() is one wait for the workers and one delivery, and a delivered result can
        // start further work. A fixed number of rounds also ends when an event stays without its
        // pack.
        for (int round = 0; round < 12; ++round) Settle();
    }

    // An event with an hour left. An empty link describes an event without a pack, which an
    // information event can do without and an offer cannot.
    static Json::Value Event(const std::string& id, const std::string& type, const std::string& link,
                             const std::string& checksum) {
        Json::Value event(Json::objectValue);
        event["eventId"] = id;
        event["type"] = type;
        event["parentId"] = "0";
        event["remainingTime"] = 3600;
        event["assetUrl"] = link;
        event["checksum"] = checksum;
        event["data"]["resourceName"] = "Info";
        event["data"]["infoContents"] = 1;
        event["data"]["availabilityType"] = 0;
        return event;
    }

    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const Ref<LTEMEventVO>& event : LTEventManager::GetActiveEvents()) ids.push_back(event->eventId);
        return ids;
    }

    int Downloads(const std::string& path) { return static_cast<int>(Server().GetRequests(path).size()); }

    std::vector<Json::Value> listed;
    std::vector<std::string> fetched;
};

TEST_F(LTEventManagerTest, AnInformationEventIsUnpackedShownAndEndsOnceTheServerNoLongerListsIt) {
    const std::string checksum = Serve(kPack, Zip({"Info_layout_iPhone5.json", "Info_layout_iPad.json"}, "{}"));
    listed = {Event("info1", "infoPopup", kHost + kPack, checksum)};
    Start();

    EXPECT_THAT(fetched, ElementsAre("infoPopup", "multiProductPopup"));
    EXPECT_THAT(ActiveIds(), ElementsAre("info1"));
    EXPECT_TRUE(Exists("NewLtemResources/info1/Info_layout_iPhone5.json"));
    EXPECT_FALSE(Exists("NewLtemResources/pack-hd.zip"));
    EXPECT_FALSE(Exists("NewLtemResources/pack.zip"));
    Manager().SaveLTEMData(false);
    EXPECT_THAT(test::ReadFile(Documents() / "LTEMEventJsonData.json"), testing::HasSubstr("\"info1\""));

    // Saved, but no longer listed: it ends once every type was fetched again.
    listed.clear();
    // The file saved above is what still names info1 to the new manager, since the server now
    // lists nothing.
    Restart();
    LTEMEventVO* saved = LTEventManager::GetEventData("info1");
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->IsEventDisabled());
    EXPECT_TRUE(ActiveIds().empty());
    // The count covers both starts, so the restart did not download the pack again.
    EXPECT_EQ(Downloads(kPack), 1);
}

TEST_F(LTEventManagerTest, AnInformationEventKeepsItsOwnWindowApartFromTheBaseRecords) {
    engine::Clock::SetFrozen(true);
    Json::Value info = Event("info1", "infoPopup", "", "");
    info["data"]["availabilityType"] = 3;
    info["data"]["infoAvailabilityType"] = 3;
    // Gives the base record an end at second 5 of the device's time, so its remaining time is a
    // large negative number while the information still has about 3600 seconds.
    info["data"]["endTime"] = 5;
    listed = {info};
    Start();
    ASSERT_THAT(ActiveIds(), ElementsAre("info1"));

    // The information ends with the server's seconds left, as the envelope tells the lobby; the base record's
    // operations still answer from the end that the data gave it, long past.
    LTEMEventVO* envelope = LTEventManager::GetEventData("info1");
    const LTInfoVO* record = envelope->getLTInfoVO();
    // Calls through this reference reach the base's own GetRemainingTime(), which the information
    // record hides but does not override; making it virtual would change the answer below. The
    // base's availability check is a separate method with a different spelling.
    const LTAbstractEventVO& base = *record;
    EXPECT_GT(record->GetRemainingTime(), 3500);
    EXPECT_TRUE(record->CheckAvailability());
    EXPECT_EQ(envelope->infoEndTime, record->endTime);
    EXPECT_EQ(base.GetRemainingTime(), 5 - lt_time::DeviceTime());
    EXPECT_FALSE(base.CheckAvailablity());
    // Both read the layout's name; the information popup takes the base's.
    EXPECT_EQ(base.GetResourceName(), "Info");
    EXPECT_EQ(record->resourceName, "Info");
}

TEST_F(LTEventManagerTest, NamesFromTheServerThatCouldLeaveTheFolderTouchNoFile) {
    const std::string checksum = Serve(kPack, Zip({"Info_layout_iPhone5.json"}, "{}"));
    test::WriteFile(Documents() / "keep.txt", "keep");
    // The pack exists and its checksum is right, so the names are the reason to refuse. The first
    // four events have bad ids; the last has a good id, but its link ends in `..` where the
    // archive's file name would be.
    listed = {Event("", "infoPopup", kHost + kPack, checksum), Event(".", "infoPopup", kHost + kPack, checksum),
              Event("..", "infoPopup", kHost + kPack, checksum), Event("a/b", "infoPopup", kHost + kPack, checksum),
              Event("good", "infoPopup", kHost + "/events/..", checksum)};
    Start();
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(Downloads(kPack), 0);
    // Seen from the resource folder, `..` is the documents folder that holds keep.txt, and an
    // empty id or `.` is the resource folder itself. A clean-up that followed such an id would hit
    // one of the two entries checked below.
    Manager().SaveLTEMData(true);
    EXPECT_TRUE(Exists("keep.txt"));
    EXPECT_TRUE(Exists("NewLtemResources"));
}

TEST_F(LTEventManagerTest, APackThatWillNotUnpackLeavesNoFolderAndIsFetchedABoundedNumberOfTimes) {
    // The checksum belongs to these very bytes, so the failure comes from unpacking and not from a
    // mismatch.
    const std::string checksum = Serve(kPack, "not a zip");
    listed = {Event("info1", "infoPopup", kHost + kPack, checksum)};
    Start();
    EXPECT_EQ(Downloads(kPack), 4);
    EXPECT_FALSE(Exists("NewLtemResources/info1"));
    EXPECT_TRUE(ActiveIds().empty());
}

TEST_F(LTEventManagerTest, AnOfferWithoutAPackStaysOffWithoutFetchingForEver) {
    Json::Value offer = Event("offer1", "multiProductPopup", "", "");
    offer.removeMember("parentId");
    listed = {offer, Event("info1", "infoPopup", "", "")};
    Start();
    EXPECT_THAT(ActiveIds(), ElementsAre("info1"));
    // The manager knows the offer although it is not active, and the retry count shows that no
    // download was repeated for it.
    LTEMEventVO* envelope = LTEventManager::GetEventData("offer1");
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->GetParent(), nullptr);
    EXPECT_EQ(envelope->downloadRetryCount, 0);
}

TEST_F(LTEventManagerTest, AnOfferOfLimitedUsesAsksForItsUsesAndEndsWhenTheyAreSpent) {
    engine::Clock::SetFrozen(true);
    std::map<std::string, int> used;
    Server().Answer("TimeEventData.getEventStatus", [&](const server::RpcCall& call) {
        const std::string id = call.Text(0);
        // The server reports 5 uses at the first question and 10 at the second. Against an
        // availability of 10 that leaves 5 and then 0, which ends the offer.
        return server::MakeObject(
            {{"status", true}, {"data", server::MakeObject({{"usedCount", ++used[id] * 5}, {"remainingTime", 900}})}});
    });
    for (const char* id : {"offer1", "offer2"}) {
        Json::Value offer = Event(id, "multiProductPopup", "", "");
        offer["assetUrl"] = kHost + std::string("/events/") + id + ".txt";
        offer["checksum"] = Serve(std::string("/events/") + id + ".txt", "offer");
        offer["availability"] = 10;
        offer["data"]["inAppOffers"][0]["packName"] = "coin_pack_2";
        listed.push_back(offer);
    }
    Start();
    EXPECT_THAT(ActiveIds(), testing::UnorderedElementsAre("offer1", "offer2"));

    // Both events ask at once, each under a key of its own.
    engine::Clock::Advance(std::chrono::seconds(31));
    EXPECT_TRUE(RunUntil([&] { return used["offer1"] == 1 && used["offer2"] == 1; }));
    SettleEvents();
    EXPECT_EQ(LTEventManager::GetEventData("offer1")->usedCount, 5);
    EXPECT_EQ(LTEventManager::GetEventData("offer1")->GetReminingTimer(), 900);
    engine::Clock::Advance(std::chrono::seconds(31));
    EXPECT_TRUE(RunUntil([&] { return used["offer1"] == 2 && used["offer2"] == 2; }));
    SettleEvents();
    EXPECT_TRUE(ActiveIds().empty());
    EXPECT_EQ(LTEventManager::GetEventData("offer2")->RemainingCount(), 0);
}

TEST_F(LTEventManagerTest, AShortTermOfferCountsFromItsFirstShowingAndAnEndedOneLeavesTheOthersAlone) {
    engine::Clock::SetFrozen(true);
    const std::int64_t now = engine::Clock::Seconds();
    velisto::VLSUserDefaults& defaults = *velisto::VLSUserDefaults::standardUserDefaults();
    // Stored before the start: `old` ran out a second ago, while `other` has 500 seconds left but
    // is not listed by the server, so its entry must survive the handling of `old`.
    defaults.setEngineObject(Parse("{\"old\":{\"expiryTime\":\"" + std::to_string(now - 1) +
                                   "\"},\"other\":{\"expiryTime\":\"" + std::to_string(now + 500) + "\"}}"),
                             "SHORT_TERM_TIME");
    for (const char* id : {"fresh", "old"}) {
        Json::Value offer = Event(id, "multiProductPopup", "", "");
        offer["assetUrl"] = kHost + std::string("/events/") + id + ".txt";
        offer["checksum"] = Serve(std::string("/events/") + id + ".txt", "offer");
        offer["data"]["availabilityType"] = 1;
        offer["data"]["offerDuration"] = 3600;
        listed.push_back(offer);
    }
    Start();
    EXPECT_THAT(ActiveIds(), ElementsAre("fresh"));
    const EngineDictionary* store = tree::Dictionary(defaults.getEngineObject("SHORT_TERM_TIME"));
    // No end is fixed before the first showing, so the entry reads 0 and the remaining time is the
    // full offer duration.
    EXPECT_EQ(tree::Int64(tree::Dictionary(store, "fresh"), "expiryTime"), 0);
    EXPECT_TRUE(tree::Has(store, "other"));
    EXPECT_TRUE(tree::Has(store, "old"));

    LTAbstractEventVO* fresh = LTEventManager::GetEventData("fresh")->getLTMEventVO();
    EXPECT_EQ(fresh->GetRemainingTime(), 3600);
    engine::Clock::Advance(std::chrono::seconds(100));
    fresh->StartShortEventTimer(0);
    // A second start must not move the end. The first came 100 seconds after `now`, so the end
    // stays at now + 3700 although 50 is passed here.
    fresh->StartShortEventTimer(50);
    EXPECT_EQ(tree::Int64(tree::Dictionary(store, "fresh"), "expiryTime"), now + 100 + 3600);
    EXPECT_EQ(fresh->GetRemainingTime(), 3600);
}

} // namespace
