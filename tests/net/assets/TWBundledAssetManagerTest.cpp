/*
 * Checks how the bundled asset manager fetches its list, installs the archive that the list names
 * and reports the end. Offer scripts the list and starts the manager, and Completes waits for the
 * completion event. The installed version is kept in a file beside the assets, which decides
 * whether the next offer downloads anything.
 */
#include "net/assets/TWBundledAssetManager.h"

#include "display/screens/VLSScreenManager.h"
#include "net/assets/TWAssetOptimizationScreen.h"
#include "tests/net/assets/DownloadTest.h"

using namespace tarnwick;

namespace {

constexpr const char* kMethod = "Game.getBundleAssets";

class BundledAssetsTest : public test::DownloadTest {
protected:
    BundledAssetsTest() { velisto::VLSScreenManager::GetInstance()->AddScreen(MakeRef<TWAssetOptimizationScreen>()); }

    static TWBundledAssetManager& Manager() { return *TWBundledAssetManager::GetInstance(); }

    // The checksum field carries a plain version such as "v1", not a digest of the archive, so a
    // new version can be offered with unchanged bytes.
    void Offer(const std::string& version, bool retain) {
        Server().Answer(kMethod, R"({"data": {"message": "Polishing the seashells", "assetObjects": [{"url": ")" +
                                     kHost + R"(/pack.zip", "checksum": ")" + version + R"(", "retainOldAssets": )" +
                                     (retain ? "true" : "false") + "}]}}");
        Manager().InitManager();
    }

    bool Completes() {
        // Waits for one completion more than there are now, so it must follow its Offer before any
        // further frames run.
        const int before = completions;
        return RunUntil([&] { return completions == before + 1; });
    }

    const int& completions = Count(TW_BUNDLED_ASSET_DOWNLOAD_COMPLETED);
};

TEST_F(BundledAssetsTest, InstallsEachVersionOnceAndTellsTheScreen) {
    Serve("/pack.zip", Zip({"one"}, "1"));
    Server().AddFault(server::Fault::Hold, "/pack.zip");
    Offer("v1", false);
    // The release reaches only a reply that the server already holds: one on its way there would be held for good.
    ASSERT_TRUE(RunUntil([&] { return CountLogLines("Progression") > 0 && Server().IsHoldingReplies(); }));
    Shot("asset_optimization");
    Server().ReleaseHeldReplies();
    ASSERT_TRUE(Completes());
    EXPECT_FALSE(Exists("pack.zip"));

    Offer("v1", false);
    // A version already installed still completes, but without a request.
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(Manager().getDownloadNotRequired());
    EXPECT_EQ(Server().CountRequests("/pack.zip"), 1);

    Serve("/pack.zip", Zip({"two"}, "2"));
    Offer("v2", true);
    ASSERT_TRUE(Completes());
    EXPECT_TRUE(Exists("BundledAssets/one"));

    // The archive is the one from "v2"; the old file goes because this offer does not retain old
    // assets.
    Offer("v3", false);
    ASSERT_TRUE(Completes());
    EXPECT_FALSE(Exists("BundledAssets/one"));
    EXPECT_EQ(test::ReadFile(Documents() / "BundledAssets/bundledAssetVersion.json"), R"({"version":"v3"})");
}

TEST_F(BundledAssetsTest, AnArchiveThatDoesNotUnpackFailsAfterFourAttempts) {
    const int& failures = Count(TW_BUNDLED_ASSET_DOWNLOAD_FAILED_FOR_RESPONCE_OBJ);
    Serve("/pack.zip", "not an archive");
    Offer("v1", false);
    // Completion is announced after a failure too, so it does not by itself mean success.
    ASSERT_TRUE(Completes());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Server().CountRequests("/pack.zip"), 4);
    EXPECT_FALSE(Exists("BundledAssets/bundledAssetVersion.json"));
}

TEST_F(BundledAssetsTest, AsksForTheListThreeTimes) {
    const int& givenUp = Count(TW_BUNDLED_ASSET_DATA_FETCH_FAILED);
    const int& notFound = Count(TW_BUNDLED_ASSET_RESOURCE_NOT_FOUND);
    // The three refusals use up the three attempts, so the next InitManager gets a reply.
    Server().AddFault(server::Fault::Refuse, kMethod, 3);
    Manager().InitManager();
    ASSERT_TRUE(RunUntil([&] { return givenUp == 1; }));
    EXPECT_EQ(Server().CountRequests(kMethod), 3);

    Manager().InitManager();
    ASSERT_TRUE(RunUntil([&] { return notFound == 1; }));
    EXPECT_EQ(completions, 0);
}

} // namespace
