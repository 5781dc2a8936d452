/*
 * Runs whole sessions of the custom asset manager against the test's own server. Start puts pack
 * records in the machine data and the list of enabled screen assets in the game data, then begins
 * the download; Finished waits for the queue to empty. The results are read back from the saved
 * version, the pack's folder and the number of requests. The manager is a singleton, so the
 * repeated Start calls within a test act on the same state.
 */
#include "net/assets/CustomAssetsManager.h"

#include "foundation/VLSUserDefaults.h"
#include "tests/net/assets/DownloadTest.h"

using whitelabel::CustomAssetsManager;

namespace {

class CustomAssetsTest : public test::DownloadTest {
protected:
    static CustomAssetsManager& Manager() { return *CustomAssetsManager::GetInstance(); }
    // The fallback of -2 tells a version that was never saved from the -1 that the manager writes
    // for a pack it does not have.
    static long SavedVersion(const std::string& id) { return velisto::UserDefaults().getLong(id, -2); }

    static std::string Pack(const std::string& id, const std::string& more = R"("checksum": "")") {
        return R"({"id": ")" + id + R"(", "url": "/)" + id + R"(.zip", "isEnabled": true, "version": 3, )" + more + "}";
    }

    void Start(const std::string& packs) {
        GameData().setMachineData(Parse(R"({"customAssets": [)" + packs + "]}"));
        GameData().setGameData(Parse(R"({"enableScreenAssets": [{"id": "lobby", "isEnabled": true},
            {"id": "DownloadAssets", "isEnabled": true}, {"id": "off", "isEnabled": false}]})"));
        Manager().InitAssetDownload();
    }

    bool Finished() {
        return RunUntil([] { return Manager().getAssetsToDownload()->IsEmpty(); });
    }

    // Lobby has a layout for both devices and Half for one alone, so a lookup of Half must return
    // no path.
    const std::string archive = Zip(
        {"Lobby_layout_iPhone5.json", "Lobby_layout_iPad.json", "Half_layout_iPhone5.json", "Hud_00-hd.json"}, "{}");
};

TEST_F(CustomAssetsTest, APackIsEnabledOnceUnpackedAndIsNotFetchedTwice) {
    for (const char* path : {"/DownloadAssets.zip", "/off.zip"}) Serve(path, archive);
    const std::string packs = Pack("lobby", R"("checksum": ")" + Serve("/lobby.zip", archive) + '"') + "," +
                              Pack("DownloadAssets", R"("skipInDownloadSession": true)") + "," + Pack("off") + "," +
                              Pack("..");
    Start(packs);
    // The second start comes while the first is still under way; the single request counted below
    // shows that it adds no second fetch.
    Start(packs);
    EXPECT_FALSE(Manager().IsAssetEnabled("lobby"));
    ASSERT_TRUE(Finished());

    const std::filesystem::path folder = Documents() / "Assets/CustomResource/lobby";
    EXPECT_EQ(SavedVersion("lobby"), 3);
    EXPECT_EQ(Manager().CheckAndReturnAssetPath("lobby", "Lobby"), folder / "Lobby");
    EXPECT_EQ(Manager().CheckAndReturnAssetPath("lobby", "Half"), "");
    EXPECT_EQ(Manager().CheckAndReturnTexturePath("lobby", "Hud"), folder / "Hud_00");
    for (const char* unused : {"DownloadAssets", "off"}) {
        EXPECT_FALSE(Manager().IsReadyToLoad(unused, "Lobby"));
        // A path is still given for a pack that is not ready, so a path from this call is no proof
        // that the pack can be loaded.
        EXPECT_NE(Manager().ReturnAssetPath(unused, "Lobby"), "");
    }

    Start(packs);
    EXPECT_TRUE(Manager().IsAssetEnabled("lobby"));
    EXPECT_EQ(Server().CountRequests("/lobby.zip"), 1);

    // The saved version is 3, but the folder is gone: the next start must set the version back to
    // -1 and fetch the pack again.
    std::filesystem::remove_all(folder);
    Start(packs);
    EXPECT_EQ(SavedVersion("lobby"), -1);
    ASSERT_TRUE(Finished());
    EXPECT_TRUE(Manager().IsReadyToLoad("lobby", "Lobby"));
}

TEST_F(CustomAssetsTest, BrokenPacksAreDroppedWithoutAVersion) {
    Serve("/garbled.zip", "not an archive");
    for (const char* path : {"/altered.zip", "/lobby.zip"}) Serve(path, archive);
    Manager().PauseDownload();
    Start(Pack("garbled") + "," + Pack("altered", R"("checksum": "0123")") + "," + Pack("missing") + "," +
          Pack("lobby"));
    Manager().ResumeDownload();
    ASSERT_TRUE(Finished());

    for (const std::string id : {"garbled", "altered", "missing"}) {
        EXPECT_EQ(SavedVersion(id), -1) << id;
        // A bad archive, a wrong checksum and an unserved address each get three tries before the
        // pack is dropped, and the good pack behind them still arrives.
        EXPECT_EQ(Server().CountRequests("/" + id + ".zip"), 3) << id;
    }
    EXPECT_EQ(SavedVersion("lobby"), 3);
}

} // namespace
