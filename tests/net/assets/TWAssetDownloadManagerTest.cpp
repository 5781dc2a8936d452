/*
 * Runs the asset download manager against a scripted server and a real documents folder. A test
 * serves files, names them in an event list or as machine packs, and then runs frames until a
 * record reaches the wanted status. It judges the result by the files on disk, the saved records
 * and the number of requests that the server saw. StartAndFetch stands for a restart: it purges
 * the manager, so only what is on disk and on the server carries over. Faults that hold a reply,
 * and archives of a mebibyte, keep a transfer or an install open long enough to act in the middle
 * of it.
 */
#include "net/assets/TWAssetDownloadManager.h"

#include "foundation/TreeBuilders.h"
#include "server/Json.h"
#include "server/World.h"
#include "tests/net/assets/DownloadTest.h"

#include <chrono>
#include <filesystem>
#include <thread>

using namespace tarnwick;
using testing::ElementsAre;
using testing::Pair;

namespace {

constexpr const char* kDownloadList = "/api/v2/getCustomAssets";

// Writes the calls down as text in one list, so that a single comparison checks their order, their
// arguments and that none came twice. Progress is cut to a whole number: 99.9 would read "progress
// 99".
struct Listener : TWAssetDownloadNotificationDelegate {
    void Status(const std::string&, int status) override { calls.push_back("status " + std::to_string(status)); }
    void UpdateProgression(const std::string&, float progress) override {
        calls.push_back("progress " + std::to_string(static_cast<int>(progress)));
    }
    void DownloadCompleted(const std::string& queue) override { calls.push_back("completed " + queue); }
    std::vector<std::string> calls;
};

class AssetDownloadTest : public test::DownloadTest {
protected:
    // Asks for the instance on each use, because a reference kept across a Purge would still mean
    // the manager from before it.
    static TWAssetDownloadManager& Manager() { return *TWAssetDownloadManager::GetInstance(); }
    // Gives -1 for an id without a record, which keeps "unknown" apart from status 0, a known
    // asset that is not downloaded.
    static int StatusOf(const std::string& id) {
        return Manager().GetRecord(id) ? Manager().GetRecord(id)->assetStatus : -1;
    }

    // Listing an id again replaces its event and leaves the others listed. The end time is counted
    // from the world's clock, so -10 for `secondsLeft` makes an event that ended ten seconds ago.
    void List(const std::string& id, const std::string& path, const std::string& checksum, int secondsLeft = 1000) {
        Server().WithWorld([&](server::World& world) {
            Json::Value event = server::MakeObject({{"eventId", id},
                                                    {"type", "MainLobby"},
                                                    {"status", true},
                                                    {"endTime", Json::Int64{world.Now() + secondsLeft}}});
            event["files"].append(server::MakeObject({{"assetLink", kHost + path}, {"checksum", checksum}}));
            events[id] = event;
            // The list is emptied and filled again from `events`; appending to the old one would
            // name earlier events twice.
            Json::Value& list = world.data.File("eventAssets") = Json::arrayValue;
            for (const auto& entry : events) list.append(entry.second);
        });
    }

    /// A reply of the asset list that names one file, as the server would send it.
    EngineDictionary* ListReply(const std::string& id, const std::string& path, const std::string& checksum) {
        Json::Value reply = server::MakeObject({{"status", true}});
        Server().WithWorld([&](server::World& world) {
            // The time is given as seconds remaining beside the server's clock, where the world's
            // own entry in List holds an absolute end. Neither `events` nor the world is changed,
            // so a later fetch still gets what List set up.
            Json::Value event = server::MakeObject({{"eventId", id},
                                                    {"type", "MainLobby"},
                                                    {"status", true},
                                                    {"remainingTime", 1000},
                                                    {"currentServerTime", Json::Int64{world.Now()}}});
            event["files"].append(server::MakeObject({{"assetLink", kHost + path}, {"checksum", checksum}}));
            reply["data"].append(event);
        });
        return Parse(server::WriteJson(reply));
    }

    /// As after a restart of the app. `id` is an asset that the list names.
    void StartAndFetch(const std::string& id) {
        Frames(2);
        TWAssetDownloadManager::Purge();
        Manager().FetchAssetWithoutUserID();
        // A failed ASSERT leaves only this helper, not the test that called it. The callers
        // therefore check the status themselves afterwards.
        ASSERT_TRUE(RunUntil([&] { return Manager().GetRecord(id); }));
    }

    bool Installed(const std::string& id) {
        return RunUntil([&] { return StatusOf(id) == AssetStatus::kInstalled; });
    }

    // `rows` goes into the array as raw JSON, so a test can also pass entries that are no valid
    // pack. The data has to be set before the manager is initialised from it.
    void ListMachinePacks(const std::string& rows) {
        GameData().setMachineData(Parse(R"({"casinoAssets": [)" + rows + "]}"));
        Manager().InitAssetDownloadManager();
    }

    // The pack's whole content is its id, so an installed file that reads "a" proves that pack "a"
    // arrived in its own folder. Building the row also serves the file: "a" gives "/a/pack.bin"
    // and the folder "Assets/a".
    std::string MachinePack(const std::string& id, int status) {
        const std::string url = "/" + id + "/pack.bin";
        return server::WriteJson(server::MakeObject({{"id", id},
                                                     {"assetURL", url},
                                                     {"checksum", Serve(url, id)},
                                                     {"assetStatus", status},
                                                     {"fileDestination", "Assets/" + id}}));
    }

    /// Each folder beside the assets' with the text of its "a.txt".
    std::map<std::string, std::string> AssetFolders() const {
        // The map sorts by name, which lets ElementsAre compare the folders although a directory
        // is read in no fixed order.
        std::map<std::string, std::string> folders;
        for (const auto& entry : std::filesystem::directory_iterator(Documents() / "Assets"))
            folders[entry.path().filename()] = test::ReadFile(entry.path() / "a.txt");
        return folders;
    }

    // What List has named so far in this test, by id. It belongs to the fixture and so outlives a
    // Purge of the manager.
    std::map<std::string, Json::Value> events;
};

TEST_F(AssetDownloadTest, InstallsAnEventOnceAndFollowsItsChangesAndExpiry) {
    const std::vector<std::string> files = {"music.mp3", "CustomLobby_layout_widget.json"};
    List("e7", "/e7.zip", Serve("/e7.zip", Zip(files, "first")));
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));
    EXPECT_EQ(Manager().GetFilePath("MainLobby", "music.mp3"), Documents() / "Assets/e7/music.mp3");
    // A name that the installed asset does not have comes back unchanged.
    EXPECT_EQ(Manager().GetFilePath("MainLobby", "other.mp3"), "other.mp3");
    // "Lobby" is matched to CustomLobby_layout_widget.json, and the path returned stops before
    // "_layout_widget.json". A type with nothing installed gets its own name back, as the next
    // line shows.
    EXPECT_EQ(Manager().GetLayoutFileName("MainLobby", "Lobby"), Documents() / "Assets/e7/CustomLobby");
    EXPECT_EQ(Manager().GetLayoutFileName("LoadingScreen", "Lobby"), "Lobby");

    // The list still names the checksum that is installed, so this restart must not ask for the
    // file again.
    StartAndFetch("e7");
    EXPECT_EQ(StatusOf("e7"), AssetStatus::kInstalled);
    EXPECT_TRUE(Manager().IsAssetAvailableInPath("MainLobby", "music.mp3"));
    EXPECT_EQ(Server().CountRequests("/e7.zip"), 1);

    // The address stays the same; only the checksum tells the manager that the content is new.
    const std::string second = Serve("/e7.zip", Zip(files, "second"));
    List("e7", "/e7.zip", second);
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));
    EXPECT_EQ(test::ReadFile(Documents() / "Assets/e7/music.mp3"), "second");

    List("e7", "/e7.zip", second, -10);
    StartAndFetch("e7");
    EXPECT_EQ(StatusOf("e7"), AssetStatus::kExpired);
    EXPECT_FALSE(Exists("Assets/e7"));
    // Expiry removes the folder and also the entry by which the type finds its asset.
    EXPECT_FALSE(Manager().GetLocaAsset("MainLobby").first);

    // The checksum is the one installed before the expiry, but its files are gone, so it has to be
    // fetched again.
    List("e7", "/e7.zip", second);
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));

    Frames(2);
    // The saved records break off in the middle of a key and cannot be parsed. The manager must
    // then start without them and install the event anew.
    test::WriteFile(Documents() / "ASSETS_LOCAL_DATA.json", R"({"e7": {"md5Lo)");
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));
    // One request each for the first install, the second version, the listing after the expiry and
    // the start with broken records. The unchanged restart and the expired listing add none.
    EXPECT_EQ(Server().CountRequests("/e7.zip"), 4);
}

TEST_F(AssetDownloadTest, AnUpdateReplacesTheInstalledFolderWholeOrNotAtAll) {
    const auto read = [&](const std::string& name) { return test::ReadFile(Documents() / "Assets/e7" / name); };
    List("e7", "/e7.zip", Serve("/e7.zip", Zip({"a.txt", "b.txt", "old.txt"}, "first")));
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));

    // The second entry fails its check only after the first has been unpacked.
    std::string damaged = Zip({"a.txt", "b.txt"}, "second");
    // Finds the second "second" in the archive, which is the text of b.txt, and alters one letter
    // so that the entry no longer matches its own check value.
    damaged[damaged.find("second", damaged.find("second") + 1)] = 'S';
    // Serve returns the checksum of the damaged bytes, so the download itself passes and the
    // failure comes from unpacking.
    List("e7", "/e7.zip", Serve("/e7.zip", damaged));
    StartAndFetch("e7");
    ASSERT_TRUE(RunUntil([] { return !Manager().IsTransferring("e7"); }));
    // One request for the first install and four for the damaged archive.
    EXPECT_EQ(Server().CountRequests("/e7.zip"), 5) << "each failed unpack counts as a failed attempt";
    EXPECT_EQ(std::tuple(read("a.txt"), read("b.txt"), read("old.txt")), std::tuple("first", "first", "first"));
    // The record must keep the checksum of what is really in the folder. Building the same archive
    // again gives the same bytes and so the same checksum.
    EXPECT_EQ(Manager().GetRecord("e7")->md5Local, server::Md5(Zip({"a.txt", "b.txt", "old.txt"}, "first")));

    // Until the main thread swaps the new folder in, the old one is whole, however long that takes.
    const int& downloaded = Count(TWAssetDownloadEvents::SingleAssetDownloadCompleted);
    List("e7", "/e7.zip", Serve("/e7.zip", Zip({"a.txt", "b.txt"}, "third")));
    StartAndFetch("e7");
    ASSERT_TRUE(RunUntil([&] { return downloaded == 1; }));
    const std::filesystem::path archive = Manager().GetRecord("e7")->GetDownloadPath();
    // Sleeps for at most 1000 times 5 ms, and runs no frames on purpose: a frame could let the
    // main thread swap the folder in. The archive's disappearance shows that the worker has
    // finished unpacking.
    for (int wait = 0; wait < 1000 && std::filesystem::exists(archive); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(std::filesystem::exists(archive)) << "unpacked";
    EXPECT_EQ(std::tuple(read("a.txt"), read("b.txt")), std::tuple("first", "first"));
    ASSERT_TRUE(Installed("e7"));
    // old.txt is not in the new archive and stays with its first text, so an update lays its files
    // over the installed ones.
    EXPECT_EQ(std::tuple(read("a.txt"), read("b.txt"), read("old.txt")), std::tuple("third", "third", "first"));
    std::vector<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(Documents() / "Assets"))
        folders.push_back(entry.path().filename());
    EXPECT_THAT(folders, ElementsAre("e7")) << "nothing is left beside the asset's folder";
}

TEST_F(AssetDownloadTest, AnUpdateCutShortBetweenItsRenamesKeepsTheInstalledFiles) {
    const auto read = [&](const std::string& name) { return test::ReadFile(Documents() / "Assets/e7" / name); };
    List("e7", "/e7.zip", Serve("/e7.zip", Zip({"a.txt", "old.txt"}, "first")));
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));

    // The app is killed during the update: the installed folder has been moved aside, the new one is not yet in place.
    List("e7", "/e7.zip", Serve("/e7.zip", Zip({"a.txt"}, "second")));
    Frames(2);
    // Lays out by hand what such a kill leaves: the installed files under ".outgoing", the new
    // ones under ".incoming", and no folder with the asset's own name.
    std::filesystem::rename(Documents() / "Assets/e7", Documents() / "Assets/e7.outgoing");
    test::WriteFile(Documents() / "Assets/e7.incoming/a.txt", "second");
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));
    // old.txt existed only in the folder that had been moved aside, so it survives only if that
    // folder is put back before the update is done again.
    EXPECT_EQ(std::tuple(read("a.txt"), read("old.txt")), std::tuple("second", "first"));
    EXPECT_THAT(AssetFolders(), ElementsAre(Pair("e7", "second")));
}

TEST_F(AssetDownloadTest, AStartPutsRightWhatAKilledInstallLeftBesideTheFolders) {
    const auto lay = [&](const std::string& folder, const std::string& text) {
        test::WriteFile(Documents() / "Assets" / folder / "a.txt", text);
    };
    // Killed between the two renames of an update, while staging one, while removing the old files after one, and
    // while staging a first install.
    lay("swapped.outgoing", "old");
    lay("swapped.incoming", "new");
    lay("staging", "old");
    lay("staging.incoming", "half");
    lay("cleaning", "new");
    lay("cleaning.outgoing", "old");
    lay("fresh.incoming", "half");
    // A saved name that leaves its folder is not followed, even back into it.
    lay("stray.incoming", "kept");
    Frames(2);
    // "fresh" ends its destination with a slash, and its staging folder must be found all the
    // same. "cleaning" is absent here, since the file below is the only one to name it.
    test::WriteFile(Documents() / "ASSETS_LOCAL_DATA.json", R"({
        "swapped": {"id": "swapped", "fileDestination": "Assets/swapped", "md5Local": "1", "assetStatusLocal": 4},
        "staging": {"id": "staging", "fileDestination": "Assets/staging", "md5Local": "1", "assetStatusLocal": 4},
        "fresh": {"id": "fresh", "fileDestination": "Assets/fresh/"},
        "stray": {"id": "stray", "fileDestination": "Assets/../Assets/stray"}})");
    // Only the folders know the last install: its records had not been written yet.
    test::WriteFile(Documents() / "TW_ADM_LOCAL_ASSETS.json", R"({"MainLobby": "Assets/cleaning"})");
    TWAssetDownloadManager::Purge();
    // Making the manager is enough to clear up; no list is fetched in this test.
    TWAssetDownloadManager::GetInstance();
    // "swapped" gets its old folder back because the update never finished, "staging" loses its
    // half-unpacked copy, and "cleaning" keeps the new files and drops the old. "fresh" had no
    // installed folder, so nothing of it remains.
    EXPECT_THAT(AssetFolders(), ElementsAre(Pair("cleaning", "new"), Pair("staging", "old"),
                                            Pair("stray.incoming", "kept"), Pair("swapped", "old")));
}

TEST_F(AssetDownloadTest, ANewerFileListedDuringAnInstallIsFetchedAfterIt) {
    List("e7", "/e7.zip", Serve("/e7.zip", Zip({"a.txt"}, "first")));
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));

    List("e7", "/e7.zip", Serve("/e7.zip", Zip({"a.txt"}, "second")));
    const int& downloaded = Count(TWAssetDownloadEvents::SingleAssetDownloadCompleted);
    StartAndFetch("e7");
    ASSERT_TRUE(RunUntil([&] { return downloaded == 1; }));
    // The event for a finished download comes before the install, and the asset counts as
    // transferring until that is over as well.
    ASSERT_TRUE(Manager().IsTransferring("e7")) << "being installed";

    // The second list of the start names a newer file while the one before is being installed.
    const std::string third = Serve("/e7.zip", Zip({"a.txt"}, "third"));
    Manager().CheckAndAddAssetToQueue(ListReply("e7", "/e7.zip", third));
    // Waits for the second download first, because the install of the older file would already
    // satisfy Installed.
    ASSERT_TRUE(RunUntil([&] { return downloaded == 2; }));
    ASSERT_TRUE(Installed("e7"));
    EXPECT_EQ(test::ReadFile(Documents() / "Assets/e7/a.txt"), "third");
    EXPECT_EQ(Manager().GetRecord("e7")->md5Local, third);
}

TEST_F(AssetDownloadTest, ANewerFileListedDuringAnInstallLeavesTheOlderFileAloneUntilItIsUnpacked) {
    List("e7", "/v1/e7.zip", Serve("/v1/e7.zip", Zip({"a.txt"}, "first")));
    StartAndFetch("e7");
    ASSERT_TRUE(Installed("e7"));

    // Large enough that checking and unpacking it take far longer than opening a file.
    const std::string older = Zip({"a.txt", "b.txt"}, std::string(std::size_t{1} << 20, 's'));
    List("e7", "/v2/e7.zip", Serve("/v2/e7.zip", older));
    const int& downloaded = Count(TWAssetDownloadEvents::SingleAssetDownloadCompleted);
    StartAndFetch("e7");
    ASSERT_TRUE(RunUntil([&] { return downloaded == 1; }));

    // The second list of the start names a newer file at an address that ends in the same name.
    const std::string third = Serve("/v3/e7.zip", Zip({"a.txt"}, "third"));
    Manager().CheckAndAddAssetToQueue(ListReply("e7", "/v3/e7.zip", third));
    // Asks for downloads while the older archive is still being unpacked, which is when a transfer
    // to the same download file would spoil it.
    Manager().StartAutoDownload();
    ASSERT_TRUE(RunUntil([&] { return downloaded == 2; }));
    ASSERT_TRUE(Installed("e7"));
    EXPECT_EQ(std::tuple(test::ReadFile(Documents() / "Assets/e7/a.txt"), Server().CountRequests("/v2/e7.zip"),
                         Server().CountRequests("/v3/e7.zip")),
              std::tuple("third", 1, 1))
        << "the older file was unpacked whole, once, and the newer one fetched after it";
    // b.txt comes only from the older archive. Its full size of 1048576 bytes shows that unpacking
    // was not disturbed.
    EXPECT_EQ(test::ReadFile(Documents() / "Assets/e7/b.txt").size(), std::size_t{1} << 20);
}

TEST_F(AssetDownloadTest, AManagerMadeAfterAPurgeTakesNothingThatTheOneBeforeWasInstalling) {
    // Large enough that checking and unpacking it take far longer than the frames below.
    const std::string pack = Serve("/e7.zip", Zip({"a.txt", "b.txt"}, std::string(std::size_t{1} << 20, 'p')));
    List("e7", "/e7.zip", pack);
    const int& downloaded = Count(TWAssetDownloadEvents::SingleAssetDownloadCompleted);
    const int& checked = Count("TWAssetDownloadManager::InstallChecked");
    StartAndFetch("e7");
    ASSERT_TRUE(RunUntil([&] { return downloaded == 1; }));
    // Checks the premise of the test: had the install ended already, the purge below would
    // interrupt nothing.
    ASSERT_EQ(checked, 0) << "still being installed";

    // As an account deletion does: the next manager knows the same asset before the worker is done.
    TWAssetDownloadManager::Purge();
    // Lists the asset without starting its download, so an install seen before StartAutoDownload
    // could only come from the earlier manager's worker.
    Manager().CheckAndAddAssetToQueue(ListReply("e7", "/e7.zip", pack));
    ASSERT_TRUE(RunUntil([&] { return checked == 1; }));
    // The earlier worker has reported by now; two more frames give a wrongly accepted result time
    // to show.
    Frames(2);
    EXPECT_NE(StatusOf("e7"), AssetStatus::kInstalled);
    EXPECT_FALSE(Exists("Assets/e7"));

    Manager().StartAutoDownload();
    ASSERT_TRUE(Installed("e7")) << "its own download installs";
    EXPECT_EQ(test::ReadFile(Documents() / "Assets/e7/b.txt").size(), std::size_t{1} << 20);
}

TEST_F(AssetDownloadTest, ANewerFileListedDuringTheOlderDownloadIsFetchedAloneAfterIt) {
    struct Row {
        std::string id, older, newer;
    };
    // The newer file goes to the same download file, or to another one that the older download is taken for.
    for (const Row& row : {Row{"e7", "/v2/e7.zip", "/v3/e7.zip"}, Row{"e8", "/v2/e8.zip", "/v3/e8-new.zip"}}) {
        SCOPED_TRACE(row.newer);
        List(row.id, row.older, Serve(row.older, Zip({"a.txt"}, "second")));
        // Holding the reply keeps the older transfer under way while the newer file is listed.
        Server().AddFault(server::Fault::Hold, row.older);
        StartAndFetch(row.id);
        ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));

        Manager().CheckAndAddAssetToQueue(ListReply(row.id, row.newer, Serve(row.newer, Zip({"a.txt"}, "third"))));
        Manager().StartAutoDownload();
        // Gives the manager several frames in which it could start the newer transfer too early.
        Frames(10);
        EXPECT_EQ(Server().CountRequests(row.newer), 0) << "not while the older file is on its way";
        Server().ReleaseHeldReplies();
        ASSERT_TRUE(Installed(row.id));
        ASSERT_TRUE(RunUntil([&] { return !Manager().IsTransferring(row.id); }));
        EXPECT_EQ(std::tuple(test::ReadFile(Documents() / "Assets" / row.id / "a.txt"),
                             Server().CountRequests(row.older), Server().CountRequests(row.newer)),
                  std::tuple("third", 1, 1))
            << "the older file, checked against the newer checksum, is not fetched again";
    }
}

TEST_F(AssetDownloadTest, GivesUpOnAWrongChecksumAfterFourTransfers) {
    Serve("/e7.zip", Zip({"music.mp3"}, "text"));
    // No content served here has this checksum, so each transfer arrives whole and is then
    // rejected.
    List("e7", "/e7.zip", "0123");
    StartAndFetch("e7");
    ASSERT_TRUE(RunUntil([] { return !Manager().IsTransferring("e7"); }));
    EXPECT_EQ(Server().CountRequests("/e7.zip"), 4);
    // Giving up leaves the status as it was during the download, so only IsTransferring tells that
    // nothing is running any more.
    EXPECT_EQ(StatusOf("e7"), AssetStatus::kDownloading);
    EXPECT_EQ(Manager().GetFilePath("MainLobby", "music.mp3"), "music.mp3");
}

TEST_F(AssetDownloadTest, SkipsNamesThatWouldLeaveTheirFolder) {
    const std::string checksum = Serve("/a.bin", "a");
    // Each id names a folder, so an empty one, a dot, a step upwards and an absolute path must be
    // refused while "good" from the same list is taken.
    for (const char* id : {"", ".", "../up", "/root", "good"}) List(id, "/a.bin", checksum);
    // Here the id is fine, but the address ends in ".." and yields no usable file name.
    List("noFile", "/folder/..", checksum);
    StartAndFetch("good");
    // Three rows that must be skipped without harm to the rest: an empty destination, a number in
    // place of an object, and an object with nothing but an id.
    ListMachinePacks(R"({"id": "m", "assetURL": "/a.bin", "fileDestination": ""}, 7, {"id": "n"})");
    EXPECT_THAT(Manager().getCasinoAssetData()->Keys(), ElementsAre("good"));
}

TEST_F(AssetDownloadTest, ASecondListSharesOrOutlivesTheRunningTransfers) {
    List("e7", "/e7.bin", Serve("/e7.bin", "seven"));
    Server().AddFault(server::Fault::Hold, "/e7.bin");
    StartAndFetch("e7");
    List("e8", "/e8.bin", Serve("/e8.bin", "eight"));
    Manager().FetchAssetWithUserID();
    // "e8" installs while the reply for "e7" is still held, so the second list does not wait for
    // the transfers of the first.
    ASSERT_TRUE(Installed("e8"));
    EXPECT_THAT(Server().GetRequests(kDownloadList).back().body, testing::HasSubstr("user_id"));

    // A release reaches only a reply that the server already holds.
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(Installed("e7"));
    // Both lists named "e7", yet it was transferred once.
    EXPECT_EQ(Server().CountRequests("/e7.bin"), 1);
}

TEST_F(AssetDownloadTest, TheAutomaticQueueIsBoundedAndWaitsOutAPause) {
    TWAssetDownloadManager::_autoQueueLength = 2;
    // "a", "b" and "c" have the status that the automatic queue picks up; "d" has 0 and must stay
    // untouched to the end.
    ListMachinePacks(MachinePack("a", 1) + "," + MachinePack("b", 1) + "," + MachinePack("c", 1) + "," +
                     MachinePack("d", 0));
    Manager().PauseDownload();
    Manager().StartAutoDownload();
    EXPECT_FALSE(Manager().IsTransferring("a"));
    // With a queue length of 2, "a" and "b" take their places even during the pause, though
    // without a transfer. "c" keeps status 1 until a place is free.
    EXPECT_THAT((std::vector{StatusOf("a"), StatusOf("b"), StatusOf("c")}), ElementsAre(2, 2, 1));

    Manager().ResumeDownload();
    for (const std::string id : {"a", "b", "c"}) {
        ASSERT_TRUE(Installed(id));
        EXPECT_EQ(test::ReadFile(Documents() / "Assets" / id / "pack.bin"), id);
        EXPECT_EQ(Server().CountRequests("/" + id + "/pack.bin"), 1);
    }
    EXPECT_EQ(StatusOf("d"), AssetStatus::kNotDownloaded);
}

TEST_F(AssetDownloadTest, AResumeStartsWhatThePauseHeldBackAndNoTransferAgain) {
    TWAssetDownloadManager::_autoQueueLength = 2;
    ListMachinePacks(MachinePack("a", 1) + "," + MachinePack("b", 1) + "," + MachinePack("c", 1));
    // The hold keeps "a" unfinished across both the pause and the resume, which is what could make
    // a resume start it twice.
    Server().AddFault(server::Fault::Hold, "/a/pack.bin");
    Manager().StartAutoDownload();
    // As the game going to the background does: "a" is under way, "b" finishes, and "c", which takes its place, waits.
    Manager().PauseDownload();
    ASSERT_TRUE(RunUntil([&] { return StatusOf("b") == AssetStatus::kInstalled && StatusOf("c") == 2; }));
    // "c" has status 2, so it holds a place in the queue, but the pause keeps its request from
    // going out.
    ASSERT_EQ(Server().CountRequests("/c/pack.bin"), 0);

    Manager().ResumeDownload();
    ASSERT_TRUE(Installed("c"));
    ASSERT_TRUE(RunUntil([&] { return Server().IsHoldingReplies(); }));
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(Installed("a"));
    for (const std::string id : {"a", "b", "c"}) {
        EXPECT_EQ(test::ReadFile(Documents() / "Assets" / id / "pack.bin"), id);
        // For "a" this shows that the resume went on with the running transfer and did not begin
        // another.
        EXPECT_EQ(Server().CountRequests("/" + id + "/pack.bin"), 1) << id;
    }
}

TEST_F(AssetDownloadTest, PacksThatShareAFolderAreInstalledOneAfterTheOther) {
    const auto pack = [&](const std::string& id) {
        const std::string url = "/" + id + ".bin";
        return server::WriteJson(server::MakeObject(
            {{"id", id}, {"assetURL", url}, {"checksum", Serve(url, id)}, {"fileDestination", "Assets/shared/"}}));
    };
    // All three packs unpack to "Assets/shared/". Their files have different names, so none may
    // vanish when the next pack is installed.
    ListMachinePacks(pack("a") + "," + pack("b") + "," + pack("c"));
    const int& batches = Count(TWAssetDownloadEvents::BatchAssetDownloadCompleted);
    Manager().Extract("slot", tree::MakeArray({"a", "b", "c"}));
    ASSERT_TRUE(RunUntil([&] { return batches == 1; }));
    for (const std::string id : {"a", "b", "c"}) {
        EXPECT_EQ(StatusOf(id), AssetStatus::kInstalled);
        EXPECT_EQ(test::ReadFile(Documents() / "Assets/shared" / (id + ".bin")), id);
    }
}

TEST_F(AssetDownloadTest, AMachineFetchesItsPacksOnDemandAndHearsTheEndOnce) {
    ListMachinePacks(MachinePack("a", 0) + "," + MachinePack("b", 0) + "," + MachinePack("busy", 2) + "," +
                     MachinePack("lost", 3));
    // "busy" is already marked as downloading, and one such pack holds back the whole call: "a" is
    // not fetched either.
    Manager().Extract("slot", tree::MakeArray({"a", "busy"}));
    EXPECT_EQ(StatusOf("a"), AssetStatus::kNotDownloaded);
    Manager().Extract("slot", tree::MakeArray({"lost"}));
    EXPECT_EQ(StatusOf("lost"), AssetStatus::kDownloaded) << "there is no file to move";

    const int& batches = Count(TWAssetDownloadEvents::BatchAssetDownloadCompleted);
    // "unknown" has no record. It must not keep the batch from ending once "a" and "b" are
    // installed.
    const Ref<EngineArray> ids = tree::MakeArray({"a", "unknown", "b"});
    Listener listener;
    Manager().NotifyStatus("slot", ids, &listener);
    Manager().Extract("slot", ids);
    ASSERT_TRUE(RunUntil([&] { return batches == 1; }));
    Manager().NotifyStatus("slot", ids, &listener);
    Manager().NotifyStatus("slot", ids, &listener);
    // Status is asked for twice after the batch has ended, but "completed slot" comes once.
    EXPECT_THAT(listener.calls, ElementsAre("status 0", "progress 100", "status 3", "completed slot", "status 4"));
}

} // namespace
